/*
 * Works two bell ropes as a press-order lock and raises them once it is solved, which clears the
 * way into the temple. Each pull records a press, and `closeSolved` stores BellRopesSolved. On a
 * later visit the ropes are down again, so a first tap raises them and a second goes inside.
 */
#include "rooms/outdoor/shrine/TempleView.h"

#include "rooms/outdoor/shrine/KagamiMochiView.h"
#include "rooms/outdoor/shrine/OfferBox.h"
#include "rooms/outdoor/shrine/Precinct.h"

using enum ConditionType;

namespace {
constexpr int ROPE_COUNT = 2;
constexpr float ROPE_RISE = 500;
}  // namespace

TempleView::TempleView() : View({.solved = BellRopesSolved, .letterbox = "TempleView"}, CORRECT_ARRAY, ROPE_COUNT) {}

void TempleView::init() {
  PressOrderLock::init();
  onTap("box", opens<OfferBox>());
  onTap("touch", [this] {
    // The ropes hang again on every visit.
    if (rope(1).y() < ROPE_RISE) {
      raiseRopes();
    } else {
      showNextLayer(KagamiMochiView::create());
    }
  });
}

void TempleView::loadLayer() {
  showOfferingBox(front());
  OfferBox::showScrews(front(), OfferBox::SCREW_COUNT);
  node("touch").setVisible(isDone(BellRopesSolved));
}

void TempleView::setupButton(int number) {
  rope(number).setTouchEnabled(!isDone(BellRopesSolved));
  setWidgetEvent(rope(number), [this, number] {
    if (!isDone(BellRopesSolved)) pull(number);
  });
}

void TempleView::pull(int number) {
  Node& pulled = rope(number);
  inputIdleTime = 0;
  // The rope takes no touch until it is back at its height, so that two pulls of it cannot
  // overlap.
  pulled.setTouchEnabled(false).run(moveBy(0.2f, {0, -45}).easeInOut(), delay(0.1f), moveBy(0.2f, {0, 45}).easeInOut(),
                                    [&pulled] { pulled.setTouchEnabled(true); });
  playEffect(fileName::TEMPLE);
  recordPress(number);
}

void TempleView::closeSolved() {
  // A pull lasts 0.2 + 0.1 + 0.2 = 0.5 seconds, so the last one is over before the ropes rise.
  after(1, [this] {
    complete(BellRopesSolved);
    raiseRopes();
  });
}

void TempleView::raiseRopes() {
  constexpr float RISE_SECONDS = 0.5f;
  blockTouches(RISE_SECONDS);
  hideButtons(RISE_SECONDS);
  playEffectAfter(0.2f, fileName::TEMPLE);
  node("touch").setVisible(true);
  for (int number = 1; number <= ROPE_COUNT; ++number) {
    rope(number).run(moveBy(RISE_SECONDS, {0, ROPE_RISE}).easeInOut());
  }
}
