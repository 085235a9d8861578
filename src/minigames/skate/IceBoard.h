#pragma once

#include <algorithm>

#include "minigames/Grid.h"

/// The rules of the ice-slide puzzle: the skater slides until an intact stone stops it.
/// Holes and the goal are not its business; the skater meets those as physics contacts on the way.
struct IceBoard {
  /// A `Broken` stone comes back at a restart.
  enum class Stone { Intact, Broken, None };

  IceBoard() = default;
  IceBoard(int side, int startNumber, int goalNumber)
      : stones(side, side, Stone::Intact), start(stones.cellOf(startNumber)), skater(start) {
    stones[start] = stones[stones.cellOf(goalNumber)] = Stone::None;
  }

  /// Before the next intact stone, or else just off the board. Only from the top row is there no way up.
  Cell endOfSlide(Heading heading) const {
    if (heading == Heading::Up && skater.row == stones.rows() - 1) return skater;
    Cell cell = skater;
    while (stones.contains(cell) && !blocks(cell.toward(heading))) cell = cell.toward(heading);
    return cell;
  }

  bool blocks(Cell cell) const { return stones.contains(cell) && stones[cell] == Stone::Intact; }

  void restart() {
    std::ranges::replace(stones, Stone::Broken, Stone::Intact);
    skater = start;
  }

  Grid<Stone> stones;
  Cell start;
  Cell skater;
};
