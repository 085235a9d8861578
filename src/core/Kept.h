#pragma once

#include <functional>
#include <utility>

/// The first event that puts a kept value back; every later one in this list does so too.
enum class KeptUntil { BonusStage, NewGame, Exit };

/// Lets a class of any layer take part in the progress resets. Declare it as a static.
class OnReset {
 public:
  /// The action does not run at `KeptUntil::Exit`.
  OnReset(KeptUntil until, std::function<void()> action) : OnReset(until, KeptUntil::NewGame, std::move(action)) {}
  /// Runs at every event from `first` to `last`; `KeptUntil::Exit` lets it let go of nodes before the engine ends.
  OnReset(KeptUntil first, KeptUntil last, std::function<void()> action);
  static void runAll(KeptUntil event);
};

/// A static that outlives the views that use it, such as a lock's wheels, but is never saved.
template <typename T>
class Kept : OnReset {
 public:
  explicit Kept(T start, KeptUntil until = KeptUntil::BonusStage)
      : OnReset(until, KeptUntil::Exit, [this] { reset(); }), start(start), value(std::move(start)) {}
  Kept(const Kept&) = delete;

  void reset() { value = start; }
  Kept& operator=(T next) {
    value = std::move(next);
    return *this;
  }
  operator const T&() const { return value; }  // NOLINT(google-explicit-constructor)
  T& operator*() { return value; }
  T* operator->() { return &value; }

 private:
  const T start;
  T value;
};
