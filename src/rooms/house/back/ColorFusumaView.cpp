/*
 * Gives each of two sliding doors its lock and places the items to be found. Only the right door
 * has a second lock for the bonus stage, and its button gives way to the left one's then.
 */
#include "rooms/house/back/ColorFusumaView.h"

#include "locks/BonusLocks.h"
#include "locks/HouseLocks.h"

void ColorFusumaView::init() {
  addGuardedDoor("left", Side::Left, "right", {.story = lock<FusumaYellowInput>()});
  addGuardedDoor("right", Side::Right, "left",
                 {.story = lock<FusumaPurpleInput>(), .bonus = lock<FusumaPurpleInput2>()});
  setItemEvent(ItemType::EmptyKettle, "kettle");
  setItemEvent(ItemType::FishingRod, "fishingRod");
  setBonusGameItem(ItemType::PurpleDoorCollectible, "god");
}

void ColorFusumaView::loadLayer() {
  showWhen({{"left/button", isBonusStage()}, {"right/button", !isBonusStage()}});
  SlidingDoors::loadLayer();
}
