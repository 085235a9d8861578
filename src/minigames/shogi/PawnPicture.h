#pragma once

#include <algorithm>
#include <vector>

/// The rules of the picture-logic puzzle: the picture is solved when pawns stand exactly where they belong.
struct PawnPicture {
  struct Square {
    bool hasPawn = false;
    bool needsPawn = false;
    /// Given from the start, or put there by a hint.
    bool isLocked = false;
  };

  int count() const { return static_cast<int>(squares.size()); }

  bool isCorrect() const {
    return std::ranges::all_of(squares, [](const Square& square) { return square.hasPawn == square.needsPawn; });
  }

  /// A hint solves the lower half of the board and clears the upper one.
  void applyHint(int index) {
    Square& square = squares.at(index);
    if (!square.isLocked) square.hasPawn = square.isLocked = square.needsPawn && index < count() / 2;
  }

  /// Row by row from the lower left.
  std::vector<Square> squares;
};
