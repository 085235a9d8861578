/*
 * Leads through four pages by taps and then fades the whole layer away, as the skip button does at
 * any time. A tap makes turnPage fade the current page out, and only when that ends does
 * showNextPage advance pageIndex, the one record of progress.
 */
#include "overlays/TutorialLayer.h"

#include <array>

#include "core/Constants.h"
#include "scenes/SkipButton.h"

namespace Names = Constants::TutorialLayer;

namespace {

struct Page {
  const char* name;
  SentenceType caption;
};

// Pages appear in this order. Each name must be a child of the layout.
constexpr std::array PAGES{
    Page{Names::PRESS_HOLD, SentenceType::HowToPressAndHold},
    Page{Names::SWIPE, SentenceType::HowToSwipe},
    Page{Names::MEMO, SentenceType::HowToMemo},
    Page{Names::HINT, SentenceType::HowToHint},
};
constexpr float LEAVE_SECONDS = 0.5f;

}  // namespace

TutorialLayer::TutorialLayer() : GuideLayer(Names::NAME, PAGES.front().name) {
  // Marked as done on opening, so a skipped tutorial counts too.
  complete(ConditionType::TutorialDone);
  localize();
  currentPage().child("image").run(forever(rotateTo(0.5f, -5).easeInOut(), rotateTo(0.5f, 5).easeInOut()));
  setWidgetEvent(layout.child("touch"), [this] { turnPage(); });
  setupSkipButton();
}

void TutorialLayer::localize() {
  for (const auto& [name, caption] : PAGES) setCaption(layout.child(name), JAPANESE_CAPTION, caption);
}

void TutorialLayer::setupSkipButton() {
  auto& skip = layout.child<Button>("skip");
  placeSkipButton(skip);
  skip.run(delay(2), fadeIn(1));
  setWidgetEvent(skip, [this] { fadeAway(LEAVE_SECONDS); });
}

Node& TutorialLayer::currentPage() const {
  return layout.child(PAGES.at(pageIndex).name);
}

void TutorialLayer::turnPage() {
  // Touches are back on before the next page has faded in. Its opacity is still below 255 then, so
  // an early tap is dropped.
  if (currentPage().opacity() != 255) return;
  layout.child("touch").setTouchEnabled(false);
  currentPage().run(fadeOut(1).easeInOut(), [this] { showNextPage(); });
}

void TutorialLayer::showNextPage() {
  // After the last page the index goes from 3 to 4 and the layer leaves. Touches stay off, and
  // currentPage must not be called any more, as `at` would throw.
  if (++pageIndex == PAGES.size()) return fadeAway(LEAVE_SECONDS);
  layout.child("touch").setTouchEnabled(true);
  currentPage().run(delay(0.5f), fadeIn(1));
}
