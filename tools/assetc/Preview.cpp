#include "assetc/Preview.h"

#include <algorithm>
#include <cmath>

#include "assetc/Source.h"

namespace assetc {
namespace {

constexpr size_t kColumns = 6;
constexpr double kCellWidth = 200;
constexpr double kCellHeight = 210;
constexpr Rect kCellArt{8, 8, 184, 166};
constexpr double kGreatestZoom = 2;

void collectPieces(const Element& parent, std::vector<const Element*>& pieces) {
  for (const Element& child : parent.children) {
    if (child.tag == "defs") collectPieces(child, pieces);
    if (child.tag == "g" && child.has("id")) pieces.push_back(&child);
  }
}

Rect inkBoxOf(const Element& piece, const Definitions& definitions) {
  Ink ink({});
  ink.add(piece, {});
  return render(ink.take(definitions, widestWindow({}), piece.location)).box;
}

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

void addCell(Markup& markup, const Element& piece, const Rect& ink, Point corner) {
  markup.text += "<g transform=\"" + formatTransform(Matrix::translation(corner)) + "\">";
  markup.text += R"(<path fill="#d9d4c7" stroke="#fff" stroke-width="2" d="M0 0H)" + formatNumbers({kCellWidth}) + "V" +
                 formatNumbers({kCellHeight}) + R"(H0z"/>)";
  markup.text += "<g transform=\"" + formatTransform(fitted(ink, kCellArt)) + "\">";
  markup.add(piece);
  markup.text += "</g>" + label(piece.text("id"), kCellHeight - 20, 13);
  markup.text +=
      label(formatRect({std::round(ink.x), std::round(ink.y), std::round(ink.width), std::round(ink.height)}),
            kCellHeight - 6, 11);
  markup.text += "</g>";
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

Bitmap catalogOf(const fs::path& kitFile, const Definitions& kit) {
  const Element svg = loadSvg(kitFile);
  Definitions definitions(&kit);
  definitions.addAll(svg);
  std::vector<const Element*> pieces;
  collectPieces(svg, pieces);
  if (pieces.empty()) throw SourceError(svg.location, "there is no top-level <g> with an id");

  Markup markup;
  Rect page;
  for (size_t index = 0; index < pieces.size(); ++index) {
    const size_t row = index / kColumns;
    const Point corner{static_cast<double>(index % kColumns) * kCellWidth, static_cast<double>(row) * kCellHeight};
    addCell(markup, *pieces[index], inkBoxOf(*pieces[index], definitions), corner);
    page = page.unitedWith({corner.x, corner.y, kCellWidth, kCellHeight});
  }
  return render({.body = markup.text,
                 .definitions = definitions.reachedFrom(markup),
                 .origin = {},
                 .window = page,
                 .trimmed = false,
                 .location = svg.location})
      .bitmap;
}

}  // namespace assetc
