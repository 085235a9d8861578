#pragma once

#include <memory>
#include <type_traits>

namespace platform {

template <auto release>
struct Releaser {
  template <class Object>
  void operator()(Object* object) const {
    if constexpr (std::is_invocable_v<decltype(release), Object*>) {
      release(object);
    } else {
      release(&object);
    }
  }
};

/// Owns an object of a C library. `release` takes the pointer, or the pointer's address.
template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

}  // namespace platform
