/*
 * Hands out the sword and the hammer; SumoFloor only displays the hammer, which is taken in
 * SumoHead.
 */
#include "rooms/outdoor/spring/Deck.h"

using enum ItemType;

void NInjaFloor::init() {
  setItemEvent(NinjaSword, "item");
}

void SumoFloor::init() {
  onTap("touch", opens<SumoHead>());
}

void SumoFloor::loadLayer() {
  node("hammer").setVisible(!isGot(BonusHammer));
}

void SumoHead::init() {
  setItemEvent(BonusHammer, "item");
}
