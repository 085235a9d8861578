#pragma once

#include "engine/Host.h"

namespace platform {

/// The host as real Java classes, in the virtual machine that loaded this library. Its calls are made from a thread
/// that Java started, the one that runs the frame loop.
class JniHost : public engine::Host {
 public:
  std::unique_ptr<engine::HostMethod> find(const std::string& className, const std::string& method,
                                           const std::string& descriptor) override;

  /// Where the exported native methods go. While it is null they do nothing, except that the end of the consent step
  /// is remembered for the game that is connected next.
  static void connect(engine::NativeMethods* game);
};

}  // namespace platform
