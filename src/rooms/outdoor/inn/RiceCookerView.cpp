/*
 * Runs a cupboard of two sliding doors, each behind its own lock, and leads on to the rice cooker.
 * The doors and items are wired once in init, while loadLayer brings the stage-dependent nodes up
 * to date.
 */
#include "rooms/outdoor/inn/RiceCookerView.h"

#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"
#include "rooms/outdoor/inn/RiceCooker.h"

void RiceCookerView::init() {
  constexpr float BLOCK_SECONDS = 1.2f;
  addGuardedDoor("left", Side::Left, "right", {.story = lock<RiceViewLeftInput>(), .extraBlockSeconds = BLOCK_SECONDS});
  addGuardedDoor(
      "right", Side::Right, "left",
      {.story = lock<RiceViewRightInput>(), .bonus = lock<RiceViewRightInput2>(), .extraBlockSeconds = BLOCK_SECONDS});
  onTap("touch", [this] {
    showNextLayer(RiceCooker::create());
    shutDoors();
  });
  if (isTablet()) front().setScale(0.8f).setY(660);
  setItemEvent(ItemType::MatchStick, "matchStick");
  setItemEvent(ItemType::MatchBox, "matchBox");
  setItemEvent(ItemType::ShelfBattery, "battery");
}

void RiceCookerView::loadLayer() {
  showWhen({{"button", isBonusStage()},
            {"left/button", isBonusStage()},
            {"right/button", isBonusStage()},
            {"battery", isBonusStage() && !isGot(ItemType::ShelfBattery)}});
  SlidingDoors::loadLayer();
}

// The doors are placed outright, without a slide, and their tags go back with them: 0 on the left,
// 1 on the right.
void RiceCookerView::shutDoors() {
  node("left").setX(42.92f).setTag(0);
  node("right").setX(299.47f).setTag(1);
}
