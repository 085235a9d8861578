/*
 * Does the arithmetic of rectangles and affine transforms and converts numbers and transforms from
 * and to SVG text. The parsers eat a view from its front and give nullopt at the first malformed
 * piece, while blank text yields no numbers or the identity. All formatting ends in one rounding
 * function, so values that round alike become equal text, which layouts use to compare rectangles.
 */
#include "assetc/Geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace assetc {
namespace {

constexpr std::string_view kSeparators = " \t\r\n,";

void skipSeparators(std::string_view& text) {
  // When only separators remain the search gives npos, which the minimum turns into dropping the
  // whole view.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSeparators)));
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

Matrix rotation(double degrees, Point centre) {
  const double cosine = std::cos(radians(degrees));
  const double sine = std::sin(radians(degrees));
  // Read from the right: the centre goes to the origin, the turn happens there, and the centre
  // goes back. Turning 90 degrees about (10, 0) takes (11, 0) to (10, 1).
  return Matrix::translation(centre) * Matrix{cosine, sine, -sine, cosine, 0, 0} *
         Matrix::translation({-centre.x, -centre.y});
}

std::optional<Matrix> transformNamed(std::string_view name, const std::vector<double>& n) {
  const size_t count = n.size();
  if (name == "matrix" && count == 6) return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name == "translate" && count == 1) return Matrix::translation({n[0], 0});
  if (name == "translate" && count == 2) return Matrix::translation({n[0], n[1]});
  // With one argument, front and back are the same number, so both axes scale alike.
  if (name == "scale" && (count == 1 || count == 2)) return Matrix{n.front(), 0, 0, n.back(), 0, 0};
  if (name == "rotate" && count == 1) return rotation(n[0], {});
  if (name == "rotate" && count == 3) return rotation(n[0], {n[1], n[2]});
  if (name == "skewX" && count == 1) return Matrix{1, 0, std::tan(radians(n[0])), 1, 0, 0};
  if (name == "skewY" && count == 1) return Matrix{1, std::tan(radians(n[0])), 0, 1, 0, 0};
  return std::nullopt;
}

std::string formatNumber(double number, int decimals) {
  // The largest double has 309 digits before its point, which leaves room for a sign and the few
  // decimals in use.
  std::array<char, 400> digits{};
  char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, decimals).ptr;
  std::string text(digits.data(), end);
  // The decimal point stops the erasure, so 100.000000 becomes "100." and then "100". This relies
  // on `decimals` being above 0. A tiny negative number ends as "-0" and is written as "0".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace

Rect Rect::intersectedWith(const Rect& other) const {
  // Rectangles that do not meet give a negative size, which empty() reports: spans 0 to 10 and 20
  // to 30 give width 10 - 20 = -10.
  return between({std::max(x, other.x), std::max(y, other.y)},
                 {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
}

Rect Rect::unitedWith(const Rect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  return between({std::min(x, other.x), std::min(y, other.y)},
                 {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point moved = map(inner.origin());
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          moved.x,
          moved.y};
}

Matrix Matrix::inverse() const {
  const double determinant = a * d - b * c;
  // A matrix that flattens the plane, such as scale(0), has no inverse, and the identity stands in
  // to avoid dividing by zero.
  if (determinant == 0) return {};
  return Matrix{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0} * translation({-e, -f});
}

Rect Matrix::map(const Rect& rect) const {
  // The centre maps exactly, and absolute coefficients give the size without visiting the corners.
  // A 10 by 20 box under a quarter turn becomes 20 by 10.
  const Point centre = map(Point{rect.x + rect.width / 2, rect.y + rect.height / 2});
  const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<std::vector<double>> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (skipSeparators(text); !text.empty(); skipSeparators(text)) {
    // from_chars refuses a leading plus, which SVG allows.
    if (text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", so success alone is not enough.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    numbers.push_back(number);
    // No separator is needed before a sign: "10-5" reads as 10 and -5.
    text.remove_prefix(static_cast<size_t>(end - text.data()));
  }
  return numbers;
}

std::optional<Matrix> parseTransform(std::string_view text) {
  Matrix result;
  for (skipSeparators(text); !text.empty(); skipSeparators(text)) {
    const size_t open = text.find('(');
    const size_t close = text.find(')');
    // A missing "(" is npos, which exceeds any `close`, so it is refused here too.
    if (close == std::string_view::npos || open > close) return std::nullopt;
    const auto arguments = parseNumbers(text.substr(open + 1, close - open - 1));
    if (!arguments) return std::nullopt;
    const auto step = transformNamed(text.substr(0, text.find_first_of(" (")), *arguments);
    if (!step) return std::nullopt;
    // Multiplying on the right makes the last listed step act first: "translate(10) scale(2)"
    // takes x = 1 to 12.
    result = result * *step;
    text.remove_prefix(close + 1);
  }
  return result;
}

std::string formatNumbers(const std::vector<double>& numbers, int decimals) {
  std::string text;
  for (const double number : numbers) {
    if (!text.empty()) text += ' ';
    text += formatNumber(number, decimals);
  }
  return text;
}

std::string formatRect(const Rect& rect) {
  return formatNumbers({rect.x, rect.y, rect.width, rect.height});
}

std::string formatTransform(const Matrix& matrix) {
  return "matrix(" + formatNumbers({matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f}) + ")";
}

}  // namespace assetc
