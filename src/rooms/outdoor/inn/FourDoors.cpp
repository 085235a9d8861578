/*
 * Registers four sliding doors, the outer two free and the inner two behind the guards that a
 * subclass passes in.
 */
#include "rooms/outdoor/inn/FourDoors.h"

void FourDoors::addDoors(const Guard& left, const Guard& right) {
  addFreeDoor("1");
  addGuardedDoor("2", Side::Right, "1", left);
  addGuardedDoor("3", Side::Left, "4", right);
  addFreeDoor("4");
}

void FourDoors::loadLayer() {
  showWhen({{"2/button", isBonusStage()}, {"3/button", isBonusStage()}});
  SlidingDoors::loadLayer();
}
