#pragma once

#include <vector>

/// The rules of the slide puzzle. Places count from 0, row by row from the top left; tile n belongs at place n - 1,
/// and the highest tile is the blank.
class SlideBoard {
 public:
  /// The tile at each place of a square board.
  using Arrangement = std::vector<int>;

  explicit SlideBoard(Arrangement arrangement);

  const Arrangement& arrangement() const { return tiles; }
  int side() const { return width; }
  int blank() const { return width * width; }
  int placeOf(int tile) const;

  bool canSlide(int tile) const;
  void slide(int tile);
  /// How many tiles are home, counting from the first until one is not.
  int getCorrectCount() const;
  bool isCorrect() const { return getCorrectCount() == blank(); }
  /// The number of rows that a hint finishes: one more than are finished, but never the last.
  int hintRow() const;

 private:
  Arrangement tiles;
  int width;
};
