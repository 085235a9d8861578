/*
 * Sets up four sliding doors, two guarded and two free, and the close-up in which the knife frees
 * the bow. The bow and the touch area that leads to the close-up show only until the bow is got,
 * so there is no way back in after the trade.
 */
#include "rooms/house/hearth/ArrowsView.h"

#include "locks/HouseLocks.h"

using enum ItemType;

void ArrowsView::init() {
  addGuardedDoor("3", Side::Left, "4", {.story = lock<ArrowsInputRight>(), .extraBlockSeconds = 1.2f});
  addGuardedDoor("2", Side::Right, "1", {.story = lock<ArrowsInputLeft>(), .extraBlockSeconds = 1.2f});
  addFreeDoor("1");
  addFreeDoor("4");
  onTap("touch", opens<ArrowTape>());
  setItemEvent(BrokenArrow, "arrow_broken");
  setItemEvent(Coin, "coin");
}

void ArrowsView::loadLayer() {
  showWhen({
      {"2/button", !isBonusStage()},
      {"3/button", !isBonusStage()},
      {"bow", !isGot(Bow)},
      {"touch", !isGot(Bow)},
  });
  SlidingDoors::loadLayer();
}

void ArrowTape::init() {
  acceptItem(Knife, "touch");
}

void ArrowTape::mix() {
  constexpr Vec2 END_OF_STROKE{742, 82};
  holdInput(4.2f);
  playEffectAfter(1.5f, fileName::KNIFE);
  node("tape").run(delay(1.5f), fadeOut(1));
  const auto takeBow = [] {
    trade(Knife, Bow);
    goBack();
  };
  // The steps add up to 1 + 0.5 + 0.5 + 0.5 + 1 + 0.5 = 4 seconds, so the trade comes just inside
  // the 4.2 for which input is held.
  node("action").run(fadeIn(1), delay(0.5f), moveTo(0.5f, END_OF_STROKE).easeInOut(), delay(0.5f), fadeOut(1),
                     delay(0.5f), takeBow);
}
