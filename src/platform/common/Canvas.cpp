/*
 * Carries out the engine's drawing commands on a bitmap through cairo. Each paint method first
 * calls enter, which returns cairo to the state saved by the constructor and sets the matrix for
 * the command's space. Clips, operators and line widths therefore never leak from one command into
 * the next. Fills and pictures are drawn in a unit square that the matrix stretches into place,
 * and clipToQuad confines them to it.
 */
#include "platform/common/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/common/Handle.h"

namespace platform {
namespace {

using engine::Color;
using engine::Transform;
using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

// The surface shares the bitmap's memory instead of copying it, so the pixels must neither move
// nor go away while cairo uses them.
Surface surfaceOver(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  return Surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                     bitmap.bytesPerRow()));
}

Bitmap tinted(Bitmap bitmap, Color tint) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const auto scaled = [&](int shift, std::uint32_t factor) { return (pixel >> shift & 255) * factor / 255 << shift; };
    // A red of 200 under a tint of 128 becomes 100. Alpha keeps its value, because the tint's own
    // alpha is applied when the picture is painted.
    pixel = scaled(24, 255) | scaled(16, tint.r) | scaled(8, tint.g) | scaled(0, tint.b);
  }
  return bitmap;
}

bool isUpright(const Transform& quad) {
  return quad.xAxis.y == 0 && quad.yAxis.x == 0;
}

/// Upright quads get hard edges, as on a graphics card, so that no seam shows between two that touch.
void clipToQuad(cairo_t* cairo, const Transform& quad) {
  cairo_set_antialias(cairo, isUpright(quad) ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  cairo_rectangle(cairo, 0, 0, 1, 1);
  cairo_clip(cairo);
}

}  // namespace

Canvas::Canvas(Bitmap& target, const Transform& toPixels)
    : cairo(cairo_create(surfaceOver(target).get())), toPixels(toPixels) {
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_save(cairo);
}

Canvas::~Canvas() {
  cairo_destroy(cairo);
}

void Canvas::paint(const engine::DrawFill& fill) {
  if (!enter(fill.quad)) return;
  clipToQuad(cairo, fill.quad);
  setColor(fill.color);
  cairo_paint(cairo);
}

void Canvas::paint(const engine::DrawSegments& drawing) {
  if (!enter(drawing.space)) return;
  for (const engine::Segment& segment : std::span(*drawing.segments).first(drawing.count)) {
    setColor(segment.color * drawing.tint);
    cairo_set_line_width(cairo, 2 * segment.radius);
    // Thanks to the round caps, a segment whose ends coincide still shows as a dot.
    cairo_move_to(cairo, segment.from.x, segment.from.y);
    cairo_line_to(cairo, segment.to.x, segment.to.y);
    cairo_stroke(cairo);
  }
}

void Canvas::paint(const engine::DrawText& text, Fonts& fonts) {
  if (!enter(text.space)) return;
  fonts.trace(cairo, text.font, text.text);
  // Inside a group, replacing pixels affects only this text. The finished group is then laid over
  // the bitmap, and what was painted there before survives.
  cairo_push_group(cairo);
  if (text.outlineWidth > 0) {
    setColor(text.outlineColor);
    // A stroke is centred on its path, so an outline of 3 needs a width of 6 to reach 3 beyond the
    // letter.
    cairo_set_line_width(cairo, 2 * text.outlineWidth);
    cairo_stroke_preserve(cairo);
  }
  // The letters replace the inner half of their outline, which would show through them while they fade.
  cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
  setColor(text.color);
  cairo_fill(cairo);
  cairo_pop_group_to_source(cairo);
  cairo_paint(cairo);
}

void Canvas::paint(const engine::DrawPicture& picture, const Bitmap& frame) {
  // Squeezing a picture further overflows cairo's fixed-point numbers, after which it draws nothing at all.
  constexpr float THINNEST_PIXELS = 0.1f;
  const Transform onScreen = toPixels * picture.quad;
  if (std::min(onScreen.xAxis.length(), onScreen.yAxis.length()) < THINNEST_PIXELS || !enter(picture.quad)) return;
  // A tint that only fades needs no recoloured copy, as paint_with_alpha does the fading.
  const bool isTinted = picture.tint.withAlpha(255) != Color::WHITE;
  const Bitmap recolored = isTinted ? tinted(frame, picture.tint) : Bitmap();
  const Surface source = surfaceOver(isTinted ? recolored : frame);
  clipToQuad(cairo, picture.quad);
  // The square's y points up but a picture's rows run down, so row 0 is placed at y 1 and the last
  // row ends at 0.
  cairo_translate(cairo, 0, 1);
  cairo_scale(cairo, 1. / frame.width, -1. / frame.height);
  cairo_set_source_surface(cairo, source.get(), 0, 0);
  // Repeats the border pixels outward, or smoothing would blend the picture's edges with the
  // emptiness around it.
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_set_operator(cairo, picture.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  cairo_paint_with_alpha(cairo, picture.tint.a / 255.);
  // The context may still refer to this surface, whose pixels can belong to the local copy that is
  // about to go.
  cairo_surface_finish(source.get());
}

bool Canvas::enter(const Transform& space) {
  constexpr float SMALLEST_AREA = 1e-4f;
  const auto [x, y, origin] = toPixels * space;
  const float area = std::abs(x.x * y.y - x.y * y.x);
  // A matrix that cannot be inverted would put cairo into an error state that stops all later
  // drawing. The test comes before anything is changed.
  if (!std::isfinite(area) || area < SMALLEST_AREA) return false;
  // Restoring and saving again keeps exactly one clean state on the stack. The matrix follows,
  // since restoring would undo it.
  cairo_restore(cairo);
  cairo_save(cairo);
  const cairo_matrix_t matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
  cairo_set_matrix(cairo, &matrix);
  return true;
}

void Canvas::setColor(Color color) {
  cairo_set_source_rgba(cairo, color.r / 255., color.g / 255., color.b / 255., color.a / 255.);
}

}  // namespace platform
