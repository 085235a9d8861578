#pragma once

#include <cstdint>

namespace engine {

/// A point or an offset in design units; y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  float length() const;
};

struct Size {
  float width = 0;
  float height = 0;

  bool operator==(const Size&) const = default;
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
  Vec2 origin;
  Size size;

  bool operator==(const Rect&) const = default;
  constexpr float right() const { return origin.x + size.width; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }
  /// The edges count as inside; an empty rectangle contains nothing.
  bool contains(Vec2 point) const;
  /// The edges count as outside.
  bool surrounds(Vec2 point) const;
  bool intersects(const Rect& other) const;
};

/// An affine map: (x, y) becomes origin + xAxis * x + yAxis * y.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Maps the unit square onto the rectangle.
  static Transform onto(const Rect& rect);
  /// Scales, then turns clockwise, then moves.
  static Transform of(Vec2 position, float degrees, Vec2 scale);

  bool operator==(const Transform&) const = default;
  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  /// The upright rectangle around the mapped one.
  Rect bounds(const Rect& rect) const;
  /// Applies `inner` first.
  Transform operator*(const Transform& inner) const;
  /// A map that flattens the plane has no inverse; its answer sends every point to NaN, which no rectangle contains.
  Transform inverse() const;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static const Color WHITE;
  static const Color BLACK;
  static const Color CLEAR;

  bool operator==(const Color&) const = default;
  /// Tints channel by channel.
  Color operator*(Color tint) const;
  constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
};

inline constexpr Color Color::WHITE{255, 255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0, 255};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

float toRadians(float degrees);

/// The value `progress` of the way from one to the other; exactly `to` at 1.
float lerp(float from, float to, float progress);
Vec2 lerp(Vec2 from, Vec2 to, float progress);
Color lerp(Color from, Color to, float progress);

}  // namespace engine
