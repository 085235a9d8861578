/*
 * Once the lock is solved, open swaps the shut door for the open one and shows the glue that init
 * hid, unless it has been taken.
 */
#include "rooms/house/garden/Lantern.h"

#include "locks/HouseLocks.h"
#include "rooms/house/garden/Garden.h"

using enum ItemType;

void Lantern::init() {
  guardLid({.story = lock<LanternInput>()}, [this] { open(); });
  setItemEvent(HouseGlue, "item");
  node("item").setVisible(false);
}

void Lantern::loadLayer() {
  Garden::showSky(*this);
  GuardedRoom::loadLayer();
}

void Lantern::open() {
  showWhen({{"touch", false}, {"open", true}, {"item", !isGot(HouseGlue)}});
  playEffect(fileName::DOOR_OPEN_LIGHT);
}
