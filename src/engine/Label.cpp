/*
 * Breaks a text into measured lines and emits one draw command for each line that is not empty.
 * Setters that affect the measurements end in `layOut`, which picks the font size, breaks the
 * lines and sets the node's size. `draw` then relies on the stored lines and font and measures no
 * text itself.
 */
#include "engine/Label.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Text.h"

namespace engine {
namespace {

// In ems. They are the same for every font, so that a layout holds in every language.
constexpr float LINE_HEIGHT = 1.3f;
constexpr float BASELINE_BELOW_TOP = 1.02f;
constexpr float SMALLEST_FONT = 12;

/// 0, a half or all of the spare room, for the first, second and third alignment.
template <typename Alignment>
float shareOf(float spare, Alignment alignment) {
  // The enumerators count 0, 1, 2, so 10 spare units give 0, 5 or 10. Their order in the enums
  // matters.
  return spare * static_cast<float>(alignment) / 2;
}

}  // namespace

Ptr<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize) {
  auto label = std::make_shared<Label>();
  label->setFont(fontName).setFontSize(fontSize).setText(text).setAnchor({0.5f, 0.5f});
  return label;
}

Label& Label::setText(std::string text) {
  content = std::move(text);
  return layOut();
}

Label& Label::setFont(std::string name) {
  fontName = std::move(name);
  return layOut();
}

Label& Label::setFontSize(float points) {
  wantedFontSize = points;
  return layOut();
}

Label& Label::setBox(Size area) {
  box = area;
  return layOut();
}

Label& Label::setAlignment(Align horizontal, VerticalAlign vertical) {
  align = horizontal;
  verticalAlign = vertical;
  return layOut();
}

Label& Label::setOutline(Color color, float width) {
  outlineColor = color;
  outlineWidth = width;
  // Needs no new layout, as the outline does not enter the measurements.
  return *this;
}

Size Label::textSize() const {
  Size extent{0, static_cast<float>(lines.size()) * font.size * LINE_HEIGHT};
  for (const Line& line : lines) extent.width = std::max(extent.width, line.width);
  return extent;
}

Label& Label::layOut() {
  const bool hasFixedHeight = box && box->height > 0;
  // Starts from the wanted size each time, so that a shorter text can grow back. Two lines at 30
  // take 78 units; in a box 60 high they shrink to 23, which takes 59.8.
  font.size = wantedFontSize;
  breakLines();
  while (hasFixedHeight && textSize().height > box->height && font.size > SMALLEST_FONT) {
    --font.size;
    // A smaller font may fit more words on a line, so the breaks are worked out again.
    breakLines();
  }
  setSize({box ? box->width : textSize().width, hasFixedHeight ? box->height : textSize().height});
  return *this;
}

void Label::breakLines() {
  lines.clear();
  // Without lines the text takes no room, and no font is looked up.
  if (content.empty()) return;
  font.path = assets().require(fontName.empty() ? assets().defaultFont : fontName);
  const auto widthOf = [this](const std::string& line) { return graphics().textWidth(font, line); };
  const auto fits = [&](const std::string& line) { return !box || widthOf(line) <= box->width; };
  // Text that hangs from the top of its box may still be growing, and must not shift as it does.
  const bool isEvened = box && verticalAlign != VerticalAlign::Top;
  for (const std::string& line : isEvened ? wrapEvenly(content, box->width, widthOf) : wrap(content, fits)) {
    lines.push_back({line, widthOf(line)});
  }
}

void Label::draw(DrawList& list, const Placement& placed) const {
  if (placed.tint.a == 0) return;
  // Takes only the opacity from the tint; the node's colour leaves the outline alone.
  const Color outline = outlineColor * Color::WHITE.withAlpha(placed.tint.a);
  // Y points up, so the first line starts high: 40 units of centred text in 100 start at 70.
  float top = size().height - shareOf(size().height - textSize().height, verticalAlign);
  for (const Line& line : lines) {
    Transform start;
    start.origin = {shareOf(size().width - line.width, align), top - font.size * BASELINE_BELOW_TOP};
    if (!line.text.empty()) {
      list.emplace_back(DrawText{line.text, font, placed.toScreen * start, placed.tint, outline, outlineWidth});
    }
    top -= font.size * LINE_HEIGHT;
  }
}

}  // namespace engine
