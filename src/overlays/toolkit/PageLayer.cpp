/*
 * Lays a text out as invisible character labels grouped in pages, then reveals them by raising
 * their opacity. The constructor builds the rows at once, and files each label under the page
 * being filled. Later calls of runAnimation or runAnimationAll work on the current page, and
 * endPage moves the shared indexes on. A caller keeps stepping until the text is finished; reset
 * winds it back.
 */
#include "overlays/toolkit/PageLayer.h"

#include "core/Play.h"
#include "engine/Engine.h"
#include "engine/Text.h"

namespace {

constexpr float LINE_WIDTH = 600;
constexpr float LINE_HEIGHT = 30;
constexpr float MIDDLE = 320;

/// How often a row has wrapped at this width; it holds three lines.
float wrapsAt(float width) {
  // A width of 1300 gives 2, 700 gives 1, and exactly 600 still gives 0.
  return width > 2 * LINE_WIDTH ? 2 : width > LINE_WIDTH ? 1 : 0;
}

}  // namespace

PageLayer::PageLayer(const std::string& text)
    : characterSize(engine::device().language() == engine::Language::Arabic ? 17 : 22) {
  setSwallowTouches(false);
  float drop = 0;
  for (const std::string& line : engine::split(text, "\n")) {
    const std::size_t pageEnd = line.find('@');
    drop += LINE_HEIGHT * (1 + wrapsAt(addRow(line.substr(0, pageEnd), drop).size().width));
    if (pageEnd == std::string::npos) continue;
    pages.emplace_back();
    drop = 0;
  }
  // A break at the end of the text, or two in a row, leaves an empty page. An empty text leaves
  // none at all, which the animation methods check for.
  std::erase(pages, Page{});
}

Node& PageLayer::addRow(const std::string& line, float drop) {
  Node& row = add(std::make_shared<Node>());
  float advance = 0;
  for (const std::string& character : engine::characters(line)) {
    row.setSize({row.size().width + advance, 0});
    addCharacter(row, character);
    // The width grows only when the next character comes, so it leaves out the last one: three
    // Latin letters at size 22 make a row 22 wide. That is why runAnimationAll adds characterSize
    // before it centres a row.
    advance = character.size() == 1 ? characterSize / 2 : characterSize;
  }
  return row.setPosition({MIDDLE, (wrapsAt(row.size().width) == 2 ? 120 : 100) - drop});
}

void PageLayer::addCharacter(Node& row, const std::string& character) {
  Label& label = setText(row.add(std::make_shared<Label>()).setFontSize(characterSize), character);
  const Vec2 wrapped = Vec2{LINE_WIDTH, LINE_HEIGHT} * wrapsAt(row.size().width);
  label.setAnchor({character.size() == 1 ? 0.7f : 0.3f, 0}).setOpacity(0);
  // At 650 along the row, a character lands at x 50, one line lower.
  label.setPosition(Vec2{row.size().width, 0} - wrapped);
  pages.back().push_back(&label);
}

void PageLayer::runAnimation() {
  running = true;
  finished = false;
  if (pages.empty() || characterIndex == pages[pageIndex].size()) return endPage();
  hidePagesBefore(pageIndex);
  Node& row = *pages[pageIndex][characterIndex++]->setOpacity(255).parent();
  // The line grows from the middle.
  if (row.x() > 20) row.setX(row.x() - row.size().width / static_cast<float>(row.children().size()) / 2);
  if (pageIndex + 1 == pages.size() && characterIndex == pages.back().size()) endPage();
}

void PageLayer::runAnimationAll() {
  constexpr float FADE_SECONDS = 0.4f;
  if (pages.empty()) return endPage();
  ignoreInput(FADE_SECONDS);
  hidePagesBefore(pageIndex);
  for (Label* label : pages[pageIndex]) {
    Node& row = *label->run(fadeIn(FADE_SECONDS)).parent();
    row.setX(row.size().width > LINE_WIDTH ? 35 : MIDDLE - (row.size().width + characterSize) / 2);
  }
  endPage();
}

void PageLayer::endPage() {
  running = false;
  finished = pageIndex + 1 >= pages.size();
  // The index returns to 0 after the last page, so a further step would start the text over.
  pageIndex = finished ? 0 : pageIndex + 1;
  characterIndex = 0;
}

void PageLayer::hidePagesBefore(std::size_t end) {
  for (std::size_t index = 0; index < end; ++index) {
    for (Label* label : pages[index]) label->stopActions().setOpacity(0);
  }
}

void PageLayer::reset() {
  pageIndex = characterIndex = 0;
  finished = false;
  running = true;
  hidePagesBefore(pages.size());
  for (const auto& row : children()) row->setX(MIDDLE);
}
