#pragma once

#include "engine/DrawList.h"
#include "platform/common/Bitmap.h"
#include "platform/common/Fonts.h"

namespace platform {

/// Paints on a bitmap with smooth edges, without a graphics card.
class Canvas {
 public:
  /// `toPixels` maps the coordinates of what is painted onto the bitmap, whose y points down.
  Canvas(Bitmap& target, const engine::Transform& toPixels);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void paint(const engine::DrawFill& fill);
  void paint(const engine::DrawSegments& drawing);
  void paint(const engine::DrawText& text, Fonts& fonts);
  /// `frame` holds the pixels of the command's picture.
  void paint(const engine::DrawPicture& picture, const Bitmap& frame);

 private:
  /// False when the space is flat, so that nothing in it can be seen.
  bool enter(const engine::Transform& space);
  void setColor(engine::Color color);

  cairo_t* cairo;
  engine::Transform toPixels;
};

}  // namespace platform
