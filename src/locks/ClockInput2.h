#pragma once

#include "locks/Lock.h"

/// The face of the alarm clock. Its hands are dragged to the time, and then it rings and wakes the ghost.
class ClockInput2 : public View<ClockInput2, Lock> {
 public:
  static constexpr auto LAYER_NAME = "ClockInput2.csb";
  static constexpr LockRules RULES{.solved = ConditionType::ClockSet, .blockSeconds = 5, .letterbox = "ClockInput"};
  // Angles are degrees clockwise from twelve.
  static constexpr int CORRECT_LONG_ANGLE = 90;
  static constexpr int CORRECT_SHORT_ANGLE = 210;
  static inline Kept<int> currentLongNeedleAngle{0};
  static inline Kept<int> currentShortNeedleAngle{150};

  ClockInput2() : View(RULES) {}

 private:
  void init() override;
  bool showsAnswer() const override;
  void closeSolved() override;
  void setupNeedle(Node& needle, Kept<int>& angle, int correctAngle);
};
