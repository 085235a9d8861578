#pragma once

#include "core/Kept.h"

/// One of the tutorial's instruction panels.
class TutorialSentence {
 public:
  /// The values of `count`, named for what the player has to do next.
  enum Step { NotStarted, LookCloser, TurnAround, OpenLock, CombineItems, UseScrewdriver };

  /// The tutorial's step: raised by every panel, and by assembling the screwdriver.
  static inline Kept<int> count{NotStarted, KeptUntil::Exit};
};
