#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

struct Point {
  double x = 0;
  double y = 0;
};

/// A rectangle in SVG coordinates, so (x, y) is its upper-left corner.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect between(Point low, Point high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(const Rect& other) const {
    return x <= other.x && y <= other.y && right() >= other.right() && bottom() >= other.bottom();
  }
  Rect movedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
  Rect relativeTo(Point origin) const { return movedBy({-origin.x, -origin.y}); }
  Rect grownBy(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  Rect intersectedWith(const Rect& other) const;
  /// The box around both. An empty rectangle adds nothing, wherever it is.
  Rect unitedWith(const Rect& other) const;
};

/// An affine transform, with the members of SVG's `matrix(a b c d e f)`.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }

  /// The transform that applies `inner` first.
  Matrix operator*(const Matrix& inner) const;
  Matrix inverse() const;
  Point origin() const { return {e, f}; }
  Point map(Point point) const { return {a * point.x + c * point.y + e, b * point.x + d * point.y + f}; }
  /// The box around the transformed rectangle.
  Rect map(const Rect& rect) const;
};

std::optional<std::vector<double>> parseNumbers(std::string_view text);
std::optional<Matrix> parseTransform(std::string_view text);

/// Numbers separated by spaces, rounded so that the noise of arithmetic leaves no trace.
std::string formatNumbers(const std::vector<double>& numbers, int decimals = 6);
std::string formatRect(const Rect& rect);
std::string formatTransform(const Matrix& matrix);

}  // namespace assetc
