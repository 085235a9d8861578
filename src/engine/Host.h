#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or the result of a host method; `std::monostate` is "void".
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;

/// A static method that was found. Destroying it releases whatever the lookup took.
class HostMethod {
 public:
  virtual ~HostMethod() = default;
  virtual HostValue call(const std::vector<HostValue>& arguments) = 0;
};

/// The app around the game: its Java classes on a phone, a stand-in for them elsewhere.
class Host {
 public:
  virtual ~Host() = default;
  /// Finds a static method by simple class name, method name and type descriptor; null when there is none.
  virtual std::unique_ptr<HostMethod> find(const std::string& className, const std::string& method,
                                           const std::string& descriptor) = 0;
};

/// What the host may call in the game, on the frame loop.
class NativeMethods {
 public:
  virtual ~NativeMethods() = default;
  virtual void executeCpp(const std::string& text) = 0;
  virtual void provideIncentive() = 0;
  virtual void showFrameLayer() = 0;
  virtual void stopVideo() = 0;
  virtual void showAlert(const std::string& text) = 0;
  virtual bool isJapan() = 0;
  virtual void finishPersonalized() = 0;
};

}  // namespace engine
