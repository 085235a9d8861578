/*
 * Sets up a cupboard whose left inner door has only a bonus lock and whose right one has only a
 * story lock.
 */
#include "rooms/outdoor/inn/RyokanTopView.h"

#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"

void RyokanTopView::init() {
  addDoors({.bonus = lock<RyokanLeftTopInput2>()}, {.story = lock<RyokanRightTopInput>()});
  setItemEvent(ItemType::BonusPaper, "paper");
  setItemEvent(ItemType::Scissors, "scissors");
}

void RyokanTopView::loadLayer() {
  showWhen({{"paper", isBonusStage() && !isGot(ItemType::BonusPaper)}, {"lowerPlates", isBonusStage()}});
  FourDoors::loadLayer();
}
