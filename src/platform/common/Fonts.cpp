/*
 * Measures text and traces its letters as cairo paths, loading each font file on first use. A Face
 * lets HarfBuzz turn a line into glyph numbers and positions in the font's own units, which do not
 * depend on the size asked for. Fonts applies the size afterwards: width multiplies the sum of the
 * advances, and trace scales the cairo context while the outlines are added. Widths are
 * remembered, but trace shapes its line anew each time.
 */
#include "platform/common/Fonts.h"

#include <cairo.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <unordered_map>

#include "engine/Log.h"
#include "platform/common/Handle.h"

namespace platform {
namespace {

/// A line of text, measured in the font's own units.
struct ShapedLine {
  struct Glyph {
    unsigned index = 0;
    FT_Vector position{};
  };

  std::vector<Glyph> glyphs;
  FT_Pos width = 0;
};

struct Point {
  // Converts without a cast, so that the callbacks can pass FreeType's pointers straight on.
  Point(const FT_Vector* vector) : x(static_cast<double>(vector->x)), y(static_cast<double>(vector->y)) {}
  double x;
  double y;
};

int moveTo(Point to, cairo_t* cairo) {
  // FreeType announces where a contour starts but not where it ends, so each start closes the one
  // before, and traceOutline closes the last. Returning 0 from these callbacks tells FreeType to
  // go on.
  cairo_close_path(cairo);
  cairo_move_to(cairo, to.x, to.y);
  return 0;
}

int lineTo(Point to, cairo_t* cairo) {
  cairo_line_to(cairo, to.x, to.y);
  return 0;
}

int conicTo(Point control, Point to, cairo_t* cairo) {
  Point from = to;
  cairo_get_current_point(cairo, &from.x, &from.y);
  // Cairo knows only cubic curves. The same curve results from two control points, each two thirds
  // of the way from an end to the quadratic's control: from 0 over 30 to 90, they are 20 and 50.
  cairo_curve_to(cairo, (from.x + 2 * control.x) / 3, (from.y + 2 * control.y) / 3, (to.x + 2 * control.x) / 3,
                 (to.y + 2 * control.y) / 3, to.x, to.y);
  return 0;
}

int cubicTo(Point first, Point second, Point to, cairo_t* cairo) {
  cairo_curve_to(cairo, first.x, first.y, second.x, second.y, to.x, to.y);
  return 0;
}

void traceOutline(cairo_t* cairo, FT_Outline& outline) {
  using Vector = const FT_Vector*;
  static constexpr FT_Outline_Funcs PEN{
      [](Vector to, void* pen) { return moveTo(to, static_cast<cairo_t*>(pen)); },
      [](Vector to, void* pen) { return lineTo(to, static_cast<cairo_t*>(pen)); },
      [](Vector control, Vector to, void* pen) { return conicTo(control, to, static_cast<cairo_t*>(pen)); },
      [](Vector a, Vector b, Vector to, void* pen) { return cubicTo(a, b, to, static_cast<cairo_t*>(pen)); }};
  FT_Outline_Decompose(&outline, &PEN, cairo);
  cairo_close_path(cairo);
}

}  // namespace

/// One font file: HarfBuzz places its glyphs and FreeType reads their outlines.
class Fonts::Face {
 public:
  // Both libraries read the font in place, without a copy, so the bytes move into the member
  // before either gets a pointer to them.
  Face(std::string fileBytes, const std::string& path) : bytes(std::move(fileBytes)) {
    FT_Library newLibrary = nullptr;
    FT_Init_FreeType(&newLibrary);
    library.reset(newLibrary);
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    // A font without units per em would make scaleFor divide by zero.
    if (FT_New_Memory_Face(newLibrary, data, std::ssize(bytes), 0, &outlines) != 0 || outlines->units_per_EM == 0) {
      throw engine::AssetError("damaged font \"" + path + "\"");
    }
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // The font keeps its own reference to the face, and the face to the blob, so both local
    // handles may go.
    shaper.reset(hb_font_create(face.get()));
  }

  float scaleFor(float size) const { return size / static_cast<float>(outlines->units_per_EM); }

  ShapedLine shape(const std::string& text) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    ShapedLine line;
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, codepoint holds a glyph number rather than a character. With advances of
      // 600 and 500, the second glyph starts at 600 plus its own offset, and the line is 1100
      // wide.
      line.glyphs.push_back({glyphs[i].codepoint, {line.width + places[i].x_offset, places[i].y_offset}});
      line.width += places[i].x_advance;
    }
    return line;
  }

  FT_Pos width(const std::string& text) {
    // The text alone is enough as a key, because the width is kept in font units and serves all
    // sizes.
    const auto [entry, isNew] = widths.try_emplace(text);
    if (isNew) entry->second = shape(text).width;
    return entry->second;
  }

  void trace(cairo_t* cairo, const ShapedLine::Glyph& glyph) {
    // Unscaled outlines share the units of the shaped positions. A glyph that fails to load is
    // left out, and the rest of the line keeps its place.
    if (FT_Load_Glyph(outlines, glyph.index, FT_LOAD_NO_SCALE) != 0) return;
    FT_Outline_Translate(&outlines->glyph->outline, glyph.position.x, glyph.position.y);
    traceOutline(cairo, outlines->glyph->outline);
  }

 private:
  // Declared first and so destroyed last, after the library and the shaper that read from it.
  std::string bytes;
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  /// Belongs to the library.
  FT_Face outlines = nullptr;
  Handle<hb_font_t, hb_font_destroy> shaper;
  std::unordered_map<std::string, FT_Pos> widths;
};

Fonts::Fonts(engine::FileSystem& files) : files(files) {}

Fonts::~Fonts() = default;

float Fonts::width(const engine::Font& font, const std::string& text) {
  Face& chosen = face(font.path);
  // At 1000 units per em, a line of 1100 units in size 20 is 22 wide.
  return static_cast<float>(chosen.width(text)) * chosen.scaleFor(font.size);
}

bool Fonts::hasGlyph(const std::string& path, const std::string& character) {
  // Glyph 0 is what a font shows for a character it lacks. An empty string has no glyphs and
  // counts as present.
  return std::ranges::none_of(face(path).shape(character).glyphs, [](const auto& glyph) { return glyph.index == 0; });
}

void Fonts::trace(cairo_t* cairo, const engine::Font& font, const std::string& text) {
  Face& chosen = face(font.path);
  // Scaling by zero would leave cairo in an error state.
  if (font.size <= 0) return;
  cairo_save(cairo);
  cairo_scale(cairo, chosen.scaleFor(font.size), chosen.scaleFor(font.size));
  for (const ShapedLine::Glyph& glyph : chosen.shape(text).glyphs) chosen.trace(cairo, glyph);
  // Cairo stores path points already transformed, so the outline stays as traced when the scale is
  // undone, ready for the caller to stroke or fill.
  cairo_restore(cairo);
}

Fonts::Face& Fonts::face(const std::string& path) {
  // If loading throws, the entry stays empty, and the next call tries the file again.
  auto& known = faces[path];
  if (!known) {
    auto bytes = files.read(path);
    if (!bytes) throw engine::AssetError("cannot read the font \"" + path + "\"");
    known = std::make_unique<Face>(std::move(*bytes), path);
  }
  return *known;
}

}  // namespace platform
