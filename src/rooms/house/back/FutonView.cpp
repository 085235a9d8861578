/*
 * Runs a clock puzzle that ends with something under the futon. The clock is picked up, its lid
 * opened and two batteries put in; after that a tap on the clock on the floor opens the input for
 * setting it. Once ClockSet is done, the futon can be lifted to uncover the collectible.
 */
#include "rooms/house/back/FutonView.h"

#include "locks/ClockInput2.h"

using enum ConditionType;
using enum ItemType;

namespace {

struct Battery {
  ItemType item;
  const char* path;
};

constexpr Battery BATTERIES[] = {{OfferingBoxBattery, "clock/battery1"}, {ShelfBattery, "clock/battery2"}};

bool isClockRunning() {
  return isUsed(OfferingBoxBattery) && isUsed(ShelfBattery);
}

}  // namespace

void FutonView::init() {
  onTap("futon_touch", [this] { liftFuton(); });
  setBonusGameItem(FutonCollectible, "god");
  // Stays hidden until liftFuton() shows it.
  node("god").setVisible(false);
  setupClock();
}

void FutonView::loadLayer() {
  showWhen({{"darero", !isDone(ClockSet)}, {"futon_touch", isDone(ClockSet)}});
  node("clock_floor").setTouchEnabled(!isDone(ClockSet));
}

void FutonView::liftFuton() {
  playEffect(fileName::CUSHION);
  showWhen({{"futon", false}, {"futon_touch", false}, {"god", !isGot(FutonCollectible)}});
}

void FutonView::setupClock() {
  onTap("clock_floor", [this] { isClockRunning() ? showNextLayer(ClockInput2::create()) : takeClock(); });
  onTap("clock/open", [this] { closeClock(); });
  onTap("clock/touch", [this] {
    // A selected item is tried first; only if that does nothing does the tap open the lid.
    if (!tryMix() && !isLidOpen()) openLid();
  });
  for (const Battery& battery : BATTERIES) {
    // A battery dropped on a closed clock is refused.
    acceptDrop(battery.item, node("target"), {.when = [this] { return isLidOpen(); }});
  }
}

void FutonView::takeClock() {
  showWhen({{"clock_floor", false}, {"clock", true}});
  playEffect(fileName::DOOR_CLOSE_LIGHT, 0.5f);
}

void FutonView::openLid() {
  playEffect(fileName::DOOR_CLOSE_LIGHT, 0.5f);
  node("clock/open").setVisible(true);
  // Batteries put in earlier show again, as closeClock() makes both transparent.
  for (const auto& [item, path] : BATTERIES) node(path).setOpaque(isUsed(item));
}

void FutonView::closeClock() {
  showWhen({{"clock", false}, {"clock_floor", true}, {"clock/open", false}});
  for (const Battery& battery : BATTERIES) node(battery.path).setOpaque(false);
  playEffect(fileName::DOOR_CLOSE_LIGHT, 0.5f);
}

void FutonView::mix() {
  for (const auto& [item, path] : BATTERIES) {
    if (isSelected(item)) node(path).run(fadeIn(1));
  }
  removeItem(selectedItem());
  // With both in, the one-second fade gets a further second to be seen before the clock goes back
  // to the floor.
  if (isClockRunning()) after(2, [this] { closeClock(); });
  // Input is held for the same time, so no tap can come between the fade and the closing.
  holdInput(isClockRunning() ? 2 : 1);
}
