/*
 * The arithmetic behind placing, hit testing, tinting and animating. A transform is two axes and
 * an origin, and in a product the right-hand one acts first, so a parent's stands to the left of
 * its child's.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const {
  return std::hypot(x, y);
}

bool Rect::contains(Vec2 point) const {
  // The edges count as inside, but a rectangle without width or height contains nothing.
  return size.width > 0 && size.height > 0 && point.x >= origin.x && point.x <= right() && point.y >= origin.y &&
         point.y <= top();
}

bool Rect::surrounds(Vec2 point) const {
  return point.x > origin.x && point.x < right() && point.y > origin.y && point.y < top();
}

bool Rect::intersects(const Rect& other) const {
  return origin.x <= other.right() && other.origin.x <= right() && origin.y <= other.top() && other.origin.y <= top();
}

Transform Transform::onto(const Rect& rect) {
  return {{rect.size.width, 0}, {0, rect.size.height}, rect.origin};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(toRadians(degrees));
  const float cosine = std::cos(toRadians(degrees));
  // With y up, positive degrees turn clockwise: at 90 the x axis points to (0, -1).
  return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const {
  const Vec2 corner = (*this)(rect.origin);
  const Vec2 along = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  // Each negative part of an edge pulls the lowest corner down, which covers mirrored and turned
  // axes. Edges (3, 0) and (0, -2) give the offset (0, -2) and the size 3 by 2.
  const Vec2 lowest{std::min(along.x, 0.f) + std::min(up.x, 0.f), std::min(along.y, 0.f) + std::min(up.y, 0.f)};
  return {corner + lowest, {std::abs(along.x) + std::abs(up.x), std::abs(along.y) + std::abs(up.y)}};
}

Transform Transform::operator*(const Transform& inner) const {
  const auto turn = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
  return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // A transform flattened to no area has no inverse. NaN makes later comparisons false, so a
  // rectangle contains no point that was mapped through it.
  const float factor = determinant == 0 ? NAN : 1 / determinant;
  Transform result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
  // The result's origin is still zero here, so this call applies the inverted axes alone.
  result.origin = result(-origin);
  return result;
}

Color Color::operator*(Color tint) const {
  // 255 leaves the other factor unchanged, and fractions are dropped: 128 times 128 gives 64.
  const auto times = [](int first, int second) { return static_cast<std::uint8_t>(first * second / 255); };
  return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
}

float toRadians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

float lerp(float from, float to, float progress) {
  return std::lerp(from, to, progress);
}

Vec2 lerp(Vec2 from, Vec2 to, float progress) {
  return {lerp(from.x, to.x, progress), lerp(from.y, to.y, progress)};
}

Color lerp(Color from, Color to, float progress) {
  const auto channel = [progress](float first, float last) {
    // Rounded, so halfway from 0 to 255 is 128. Progress should stay within 0 to 1, or a channel
    // may leave the range of a byte.
    return static_cast<std::uint8_t>(std::lround(lerp(first, last, progress)));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
