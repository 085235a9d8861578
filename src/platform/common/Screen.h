#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace platform {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

inline constexpr PixelSize DEFAULT_SCREEN{640, 1136};

/// Reads "640x1136".
std::optional<PixelSize> parseScreenSize(const std::string& text);

/// The part of the design frame that a screen shows: all of its width, and the middle of its height.
class VisibleFrame {
 public:
  /// Takes the nearest shape that the game's bars are laid out for.
  explicit VisibleFrame(PixelSize screen);

  engine::Rect rect() const;
  /// The nearest point that the screen shows: a finger that slides off the screen stays at its edge.
  engine::Vec2 clamp(engine::Vec2 point) const;
  /// The height of the strip that is cropped at the top, and again at the bottom.
  float frameOutHeight() const;
  bool isTablet() const;
  /// The largest area of this shape that fits in the middle of the screen, in whole pixels.
  engine::Rect fittedInto(PixelSize screen) const;
  /// Maps design units onto that area, whose y points down.
  engine::Transform toPixels(PixelSize screen) const;

 private:
  float height;
};

}  // namespace platform
