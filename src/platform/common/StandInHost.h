#pragma once

#include <functional>

#include "engine/Host.h"
#include "platform/common/Screen.h"

namespace platform {

struct HostCall {
  std::string method;
  std::vector<engine::HostValue> arguments;

  bool operator==(const HostCall&) const = default;
};

/// Answers for the phone's two Java classes where there is no Java. It knows the same methods, answers the queries
/// itself, and leaves what the other calls do to its listener.
class StandInHost : public engine::Host {
 public:
  StandInHost(VisibleFrame frame, std::function<void(const HostCall&)> listener)
      : frame(frame), listener(std::move(listener)) {}

  std::unique_ptr<engine::HostMethod> find(const std::string& className, const std::string& method,
                                           const std::string& descriptor) override;

  /// A rewarded video has been watched; the game lowers this again when it gives the reward.
  bool rewardReady = false;

 private:
  class Method;

  engine::HostValue answer(const HostCall& call);

  VisibleFrame frame;
  std::function<void(const HostCall&)> listener;
};

}  // namespace platform
