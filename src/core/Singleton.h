#pragma once

#include <memory>

#include "core/Kept.h"

/// A manager that is made on first use and lasts as long as the application.
template <typename T>
class Singleton {
 public:
  static T& getInstance() {
    if (!*instance) instance = std::make_shared<T>();
    return **instance;
  }

 private:
  static inline Kept<std::shared_ptr<T>> instance{nullptr, KeptUntil::Exit};
};
