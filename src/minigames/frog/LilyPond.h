#pragma once

#include <algorithm>

#include "minigames/Grid.h"

/// The rules of the lily-pad puzzle: every pad sinks under the frog, which must reach the goal over all of them.
struct LilyPond {
  enum class Spot { Water, Pad, Start, Goal };
  enum class Landing { Pad, Won, Lost };

  bool frameOut() const { return !spots.contains(frog); }
  bool isCorrect() const { return std::ranges::count(spots, Spot::Pad) == 0; }

  Landing hop(Heading heading) {
    frog = frog.toward(heading);
    if (frameOut()) return Landing::Lost;
    if (spots[frog] == Spot::Goal && isCorrect()) return Landing::Won;
    if (spots[frog] != Spot::Pad) return Landing::Lost;
    spots[frog] = Spot::Water;
    return Landing::Pad;
  }

  Grid<Spot> spots;
  Cell frog;
  /// The frog cannot be turned, so its first hop is given.
  Heading firstHop = Heading::Up;
};
