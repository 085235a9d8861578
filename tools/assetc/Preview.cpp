/*
 * Draws an SVG file to a bitmap in two ways: as one whole picture, or as a grid of its labelled
 * groups. Both load the file and add its definitions to a set backed by the kit's, so that
 * references into either resolve. The whole picture gathers the graphic children as ink and
 * renders them once. The grid measures each group's ink, wraps the group in the markup of a cell
 * and renders that, with several threads pasting into one page.
 */
#include "assetc/Preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assetc/Source.h"

namespace assetc {
namespace {

constexpr int kColumns = 6;
constexpr double kCellWidth = 200;
constexpr double kCellHeight = 210;
// The art ends at y = 174, which leaves the lowest 36 units of a cell for two lines of text, at y
// = 190 and y = 204.
constexpr Rect kCellArt{8, 8, 184, 166};
constexpr double kGreatestZoom = 2;
/// Large pieces are slow to draw, so they are only measured roughly.
constexpr double kLargePieceArea = 500'000;
constexpr double kGlancePixelsPerUnit = 0.1;

// Descends into `<defs>` alone, so a group within a group is no piece of its own. The pointers
// lead into the parsed tree, which must outlive the list.
void collectPieces(const Element& parent, std::vector<const Element*>& pieces) {
  for (const Element& child : parent.children) {
    if (child.tag == "defs") collectPieces(child, pieces);
    if (child.tag == "g" && child.has("id")) pieces.push_back(&child);
  }
}

Rect inkBoxOf(const Element& piece, const Definitions& definitions) {
  Ink ink({});
  ink.add(piece, {});
  Drawing drawing = ink.take(definitions, widestWindow({}), piece.location);
  drawing.pixelsPerUnit = kGlancePixelsPerUnit;
  const Rect glance = render(drawing).box;
  // A piece of 1000 by 600 units is glanced at in about 100 by 60 pixels. Its area of 600,000 is
  // over the limit, so the rough box stands; a smaller piece is rendered again at one pixel a
  // unit.
  if (glance.width * glance.height > kLargePieceArea) return glance;
  drawing.pixelsPerUnit = 1;
  return render(drawing).box;
}

// Read from right to left: the ink's centre goes to the origin, is scaled there, and then goes to
// the centre of the space. Ink of 368 by 100 in a space of 184 by 166 gets min(0.5, 1.66, 2) =
// 0.5. Empty ink returns before the divisions.
Matrix fitted(const Rect& ink, const Rect& space) {
  if (ink.empty()) return {};
  const double zoom = std::min({space.width / ink.width, space.height / ink.height, kGreatestZoom});
  return Matrix::translation({space.x + space.width / 2, space.y + space.height / 2}) * Matrix{zoom, 0, 0, zoom, 0, 0} *
         Matrix::translation({-ink.x - ink.width / 2, -ink.y - ink.height / 2});
}

std::string label(const std::string& text, double y, double size) {
  return R"(<text text-anchor="middle" font-family="sans-serif" x=")" + formatNumbers({kCellWidth / 2}) + R"(" y=")" +
         formatNumbers({y}) + R"(" font-size=")" + formatNumbers({size}) + R"(">)" + escapeXml(text) + "</text>";
}

void addCell(Markup& markup, const Element& piece, const Rect& ink) {
  markup.text += R"(<path fill="#d9d4c7" stroke="#fff" stroke-width="2" d="M0 0H)" + formatNumbers({kCellWidth}) + "V" +
                 formatNumbers({kCellHeight}) + R"(H0z"/>)";
  markup.text += "<g transform=\"" + formatTransform(fitted(ink, kCellArt)) + "\">";
  markup.add(piece);
  markup.text += "</g>" + label(piece.text("id"), kCellHeight - 20, 13);
  markup.text +=
      label(formatRect({std::round(ink.x), std::round(ink.y), std::round(ink.width), std::round(ink.height)}),
            kCellHeight - 6, 11);
}

Bitmap cellOf(const Element& piece, const Definitions& definitions) {
  Markup markup;
  addCell(markup, piece, inkBoxOf(piece, definitions));
  // Only the definitions that the markup reaches go along. Trimming is off so that the bitmap
  // keeps the whole cell, whatever the piece paints.
  return render({.body = markup.text,
                 .definitions = definitions.reachedFrom(markup),
                 .origin = {},
                 .window = {0, 0, kCellWidth, kCellHeight},
                 .trimmed = false,
                 .location = piece.location})
      .bitmap;
}

}  // namespace

Bitmap previewOf(const fs::path& source, const Definitions& kit) {
  const Element svg = loadSvg(source);
  Definitions definitions(&kit);
  definitions.addAll(svg);
  const Context context = Context().inside(svg);
  Ink ink({});
  for (const Element& child : svg.children) {
    if (isGraphic(child)) ink.add(child, context);
  }
  const Rect window = readRoot(svg).window;
  if (window.empty()) svg.reject("viewBox", "a box with a size");
  return render(ink.take(definitions, window, svg.location).filling(window)).bitmap;
}

Bitmap catalogOf(const fs::path& kitFile, const Definitions& kit, Problems& problems) {
  const Element svg = loadSvg(kitFile);
  Definitions definitions(&kit);
  definitions.addAll(svg);
  std::vector<const Element*> pieces;
  collectPieces(svg, pieces);
  if (pieces.empty()) throw SourceError(svg.location, "there is no top-level <g> with an id");

  const int cellWidth = static_cast<int>(kCellWidth * kPixelsPerUnit);
  const int cellHeight = static_cast<int>(kCellHeight * kPixelsPerUnit);
  // Rounds up, so that a last row that is partly filled counts: 13 pieces give (13 + 5) / 6 = 3
  // rows.
  const int rows = (static_cast<int>(pieces.size()) + kColumns - 1) / kColumns;
  Bitmap page(kColumns * cellWidth, rows * cellHeight);
  // Each piece has its own part of the page, so pasting takes no lock. A piece that throws leaves
  // its cell unpainted and a message in `problems`, and the others go on.
  problems.attemptInParallel(pieces.size(), [&](size_t index) {
    const auto [row, column] = std::div(static_cast<int>(index), kColumns);
    page.paste(cellOf(*pieces[index], definitions), column * cellWidth, row * cellHeight);
  });
  return page;
}

}  // namespace assetc
