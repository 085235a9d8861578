#include "assetc/Drawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace assetc {
namespace {

/// Part of every key. Change it whenever the same drawing would give other bytes, to retire cached pictures.
constexpr std::string_view kRendererVersion = "3 " LIBRSVG_VERSION;
constexpr double kLongestSide = 8192;

/// A drawing as the renderer has parsed it, seen through a box.
class Document {
 public:
  Document(const Drawing& drawing, const Rect& viewBox) : location_(drawing.location) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox=")" +
                      formatRect(viewBox) + R"("><defs>)";
    for (const Definition* definition : drawing.definitions) svg += definition->markup.text;
    // The inner <svg> keeps percentages relative to the frame, whichever box is rendered.
    svg += R"(</defs><g id="assetc.ink"><svg width="640" height="1385" overflow="visible">)" + drawing.body +
           "</svg></g></svg>";
    overreaches_ = svg.find("<filter") != std::string::npos || svg.find("<marker") != std::string::npos;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error_));
    check();
  }

  /// A generous box around the ink, measured from the corner of the view box. It knows nothing of clips.
  Rect roughInkBox(const Rect& viewBox) {
    const RsvgRectangle viewport{0, 0, viewBox.width, viewBox.height};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(handle_.get(), "#assetc.ink", &viewport, &ink, nullptr, &error_);
    check();
    const double reach = overreaches_ ? 48 + std::max(ink.width, ink.height) / 2 : 0;
    return Rect{ink.x, ink.y, ink.width, ink.height}.grownBy(4 + reach);
  }

  void paint(cairo_surface_t* surface, const Rect& pixels) {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface), cairo_destroy);
    const RsvgRectangle viewport{0, 0, pixels.width, pixels.height};
    rsvg_handle_render_document(handle_.get(), context.get(), &viewport, &error_);
    check();
    cairo_surface_flush(surface);
  }

 private:
  void check() {
    if (error_ == nullptr) return;
    const std::string message = error_->message;
    g_clear_error(&error_);
    throw SourceError(location_, "cannot be drawn: " + message);
  }

  Location location_;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
  GError* error_ = nullptr;
  /// Filters and markers paint beyond the geometry that the renderer reports.
  bool overreaches_ = false;
};

Pixel unpremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24U;
  if (alpha == 0) return {};
  const auto channel = [&](unsigned shift) {
    const std::uint32_t value = (argb >> shift) & 0xffU;
    return static_cast<std::uint8_t>(alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap rasterise(const Drawing& drawing, const Rect& box, const Rect& pixels) {
  if (std::max(pixels.width, pixels.height) > kLongestSide) {
    throw SourceError(drawing.location, "the picture is too large; crop it with data-bleed or data-box");
  }
  Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height()), cairo_surface_destroy);
  Document(drawing, box).paint(surface.get(), pixels);
  // Rows of four-byte pixels have no padding between them.
  const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, y) = unpremultiplied(*argb++);
  }
  return bitmap;
}

Rect roundedOut(const Rect& rect) {
  return Rect::between({std::floor(rect.x), std::floor(rect.y)}, {std::ceil(rect.right()), std::ceil(rect.bottom())});
}

double pixelsAcross(double units, const Drawing& drawing) {
  constexpr double kNoise = 1e-4;
  return std::ceil(units * drawing.pixelsPerUnit - kNoise);
}

}  // namespace

Drawing Drawing::filling(const Rect& box) const {
  Drawing exact = *this;
  exact.window = box.relativeTo(origin);
  exact.trimmed = false;
  return exact;
}

std::string Drawing::key() const {
  std::string text = std::string(kRendererVersion) + (trimmed ? " trimmed " : " whole ") +
                     (lossless ? "lossless " : "") + formatNumbers({pixelsPerUnit}) + ' ' + formatRect(window) + body;
  for (const Definition* definition : definitions) text += definition->digest;
  return digestOf(text);
}

Rendering render(const Drawing& drawing) {
  const Rect& window = drawing.window;
  Rect pixels{0, 0, pixelsAcross(window.width, drawing), pixelsAcross(window.height, drawing)};
  if (pixels.empty()) return {};
  // The grid is stretched by under a pixel to fit the window, so a backdrop that fills it has no half-covered edge.
  const Matrix toUnits{window.width / pixels.width, 0, 0, window.height / pixels.height, window.x, window.y};
  if (!drawing.trimmed) return {rasterise(drawing, window, pixels), window};

  const Rect rough = Document(drawing, window).roughInkBox(window).movedBy({window.x, window.y});
  pixels = pixels.intersectedWith(roundedOut(toUnits.inverse().map(rough)));
  if (pixels.empty()) return {};
  const Bitmap bitmap = rasterise(drawing, toUnits.map(pixels), pixels);
  const Rect ink = bitmap.inkBox();
  if (ink.empty()) return {};
  return {bitmap.cropped(ink), toUnits.map(ink.movedBy({pixels.x, pixels.y}))};
}

}  // namespace assetc
