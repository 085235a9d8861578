#pragma once

#include <array>
#include <vector>

/// In clockwise quarter turns from up.
enum class Heading { Up, Right, Down, Left };

inline constexpr std::array HEADINGS{Heading::Up, Heading::Right, Heading::Down, Heading::Left};

constexpr float degreesOf(Heading heading) {
  return 90.f * static_cast<float>(heading);
}

/// Anything but the first four quarter turns counts as up.
constexpr Heading headingOf(float degrees) {
  const int turns = static_cast<int>(degrees / 90);
  return turns >= 0 && turns < 4 ? static_cast<Heading>(turns) : Heading::Up;
}

/// A place on a board, counted from its lower left corner.
struct Cell {
  int column = 0;
  int row = 0;

  auto operator<=>(const Cell&) const = default;
  constexpr Cell toward(Heading heading) const {
    return {column + (heading == Heading::Right) - (heading == Heading::Left),
            row + (heading == Heading::Up) - (heading == Heading::Down)};
  }
};

/// A board of values. Layouts and tables number its cells from 1, row by row from the lower left.
template <typename T>
class Grid {
 public:
  Grid() = default;
  Grid(int columns, int rows, T value) : width(columns), height(rows), values(columns * rows, value) {}

  int columns() const { return width; }
  int rows() const { return height; }
  int count() const { return width * height; }
  bool contains(Cell cell) const {
    return cell.column >= 0 && cell.column < width && cell.row >= 0 && cell.row < height;
  }
  Cell cellOf(int number) const { return {(number - 1) % width, (number - 1) / width}; }
  int numberOf(Cell cell) const { return cell.row * width + cell.column + 1; }

  T& operator[](Cell cell) { return values.at(numberOf(cell) - 1); }
  const T& operator[](Cell cell) const { return values.at(numberOf(cell) - 1); }
  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }

 private:
  int width = 0;
  int height = 0;
  std::vector<T> values;
};
