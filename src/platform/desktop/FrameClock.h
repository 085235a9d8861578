#pragma once

#include <algorithm>
#include <chrono>

#include "engine/Stage.h"

namespace platform {

/// Deals out real time in whole steps of the engine.
class FrameClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  /// After a longer stall the game loses the time rather than race to make it up.
  static constexpr int MOST_STEPS_AT_ONCE = 6;
  static constexpr auto STEP = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Stage::STEPS_PER_SECOND;

  explicit FrameClock(Time start) : due(start) {}

  int takeDueSteps(Time now) {
    if (now < due) return 0;
    const auto steps = (now - due) / STEP + 1;
    due += steps * STEP;
    return static_cast<int>(std::min<std::int64_t>(steps, MOST_STEPS_AT_ONCE));
  }
  Time nextStep() const { return due; }

 private:
  Time due;
};

}  // namespace platform
