#pragma once

#include "engine/Host.h"

namespace engine {

struct ContextAttributes;

/// The game as a platform sees it. It is made after the `Engine` and destroyed before it.
class Application {
 public:
  virtual ~Application() = default;
  virtual ContextAttributes contextAttributes() const = 0;
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
  virtual NativeMethods& nativeMethods() = 0;
};

}  // namespace engine
