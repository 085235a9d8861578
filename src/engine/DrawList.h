#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Movie;

/// An image file. It is decoded when first drawn, and freed with the last node or sheet that holds it. A renderer may
/// free it sooner, and decode it again when it is next drawn.
struct Texture {
  static constexpr float PIXELS_PER_UNIT = 1.5f;

  std::string path;
  /// The renderer's own copy.
  mutable std::shared_ptr<void> decoded;
};

/// A whole texture, or one frame of a sprite sheet.
struct Picture {
  std::shared_ptr<const Texture> texture;
  /// In pixels from the top-left corner; empty for the whole texture.
  Rect frame;

  bool operator==(const Picture&) const = default;
};

struct Font {
  /// The font file's full path.
  std::string path;
  /// The em size in design units.
  float size = 0;

  bool operator==(const Font&) const = default;
};

/// A line with round ends; a dot when both ends are the same point.
struct Segment {
  Vec2 from;
  Vec2 to;
  float radius = 0;
  Color color;

  bool operator==(const Segment&) const = default;
};

// In the commands below, `quad` maps the unit square (y up) onto the screen, and `space` a node's own coordinates.

struct DrawFill {
  Transform quad;
  Color color;

  bool operator==(const DrawFill&) const = default;
};

struct DrawPicture {
  Picture picture;
  Transform quad;
  Color tint;
  bool additive = false;

  bool operator==(const DrawPicture&) const = default;
};

/// One line of text, starting at the origin of `space` with its baseline on the x axis.
struct DrawText {
  std::string text;
  Font font;
  Transform space;
  Color color;
  Color outlineColor;
  float outlineWidth = 0;

  bool operator==(const DrawText&) const = default;
};

/// A list only ever grows while it is shared, so the pointer and the count together tell whether it changed.
struct DrawSegments {
  std::shared_ptr<const std::vector<Segment>> segments;
  std::size_t count = 0;
  Transform space;
  Color tint;

  bool operator==(const DrawSegments&) const = default;
};

/// The movie's current picture, fitted into the quad on black with its proportions kept.
struct DrawMovie {
  std::shared_ptr<Movie> movie;
  int frameNumber = 0;
  Transform quad;

  bool operator==(const DrawMovie&) const = default;
};

using DrawCommand = std::variant<DrawFill, DrawPicture, DrawText, DrawSegments, DrawMovie>;

/// Everything on screen, back to front. Equal lists draw equal frames, so an unchanged screen need not be drawn again.
using DrawList = std::vector<DrawCommand>;

}  // namespace engine
