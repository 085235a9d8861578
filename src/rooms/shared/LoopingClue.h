#pragma once

#include <functional>
#include <span>

#include "engine/Action.h"

// A clue that acts out a list of numbers one after another. Given the lock's own answer, it cannot disagree with it.

struct ClueRhythm {
  /// Seconds before the first number.
  float lead = 0.5f;
  /// Seconds from one number to the next.
  float interval = 1;
  /// Seconds from the start of one pass to the start of the next. What the numbers leave over marks the beginning.
  float period = 0;
};

/// Calls `show` with each number in turn, once.
engine::Action cluePass(std::span<const int> numbers, ClueRhythm rhythm, const std::function<void(int)>& show);
/// The same, pass after pass. Run it once on a view: every run is a loop of its own.
engine::Action loopingClue(std::span<const int> numbers, ClueRhythm rhythm, const std::function<void(int)>& show);
