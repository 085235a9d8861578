#pragma once

#include <string>
#include <vector>

#include "assetc/Bitmap.h"
#include "assetc/Definitions.h"

namespace assetc {

inline constexpr double kPixelsPerUnit = 1.5;

/// All that one picture is made from. Its ink is given about `origin`, so the same art in two places has one key.
struct Drawing {
  std::string body;
  std::vector<const Definition*> definitions;
  /// Where the body's (0, 0) lies in its source.
  Point origin;
  /// The part of the body that is kept.
  Rect window;
  /// Whether the picture shrinks to its ink, or fills the window.
  bool trimmed = true;
  bool lossless = false;
  double pixelsPerUnit = kPixelsPerUnit;
  Location location;

  /// The same ink, filling exactly this box of its source.
  Drawing filling(const Rect& box) const;
  /// Equal for drawings that give equal pictures.
  std::string key() const;
};

/// A drawing's pixels, and the box of its body that they cover. Both are empty when it has no ink.
struct Rendering {
  Bitmap bitmap;
  Rect box;
};

Rendering render(const Drawing& drawing);

}  // namespace assetc
