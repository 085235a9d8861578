/*
 * Gives the cupboard its locks and its two items. The left inner door has only a story lock, the
 * right one only a bonus lock.
 */
#include "rooms/outdoor/inn/RyokanBottomView.h"

#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"

void RyokanBottomView::init() {
  addDoors({.story = lock<RyokanLeftBottomInput>()}, {.bonus = lock<RyokanRightBottomInput2>()});
  if (isTablet()) front().setScale(0.95f).setY(678);
  setItemEvent(ItemType::Racket, "racket");
  setItemEvent(ItemType::Pistol, "pistol");
}

void RyokanBottomView::loadLayer() {
  node("pistol").setVisible(isBonusStage() && !isGot(ItemType::Pistol));
  FourDoors::loadLayer();
}
