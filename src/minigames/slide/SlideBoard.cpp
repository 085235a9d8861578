/*
 * Finds tiles by linear search and tests moves by their distance on the grid; the blank counts as
 * a tile throughout.
 */
#include "minigames/slide/SlideBoard.h"

#include <algorithm>
#include <cmath>

SlideBoard::SlideBoard(Arrangement arrangement)
    : tiles(std::move(arrangement)), width(static_cast<int>(std::sqrt(tiles.size()))) {}

int SlideBoard::placeOf(int tile) const {
  return static_cast<int>(std::ranges::find(tiles, tile) - tiles.begin());
}

bool SlideBoard::canSlide(int tile) const {
  const int from = placeOf(tile);
  const int to = placeOf(blank());
  return std::abs(from / width - to / width) + std::abs(from % width - to % width) == 1;
}

void SlideBoard::slide(int tile) {
  std::swap(tiles.at(placeOf(tile)), tiles.at(placeOf(blank())));
}

int SlideBoard::getCorrectCount() const {
  int count = 0;
  while (count < blank() && tiles[count] == count + 1) ++count;
  return count;
}

// With width 3 and 4 tiles home, 4 / 3 + 1 = 2; a solved board would give 4 and is held at 2.
int SlideBoard::hintRow() const {
  return std::min(getCorrectCount() / width + 1, width - 1);
}
