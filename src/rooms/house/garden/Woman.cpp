/*
 * Trades the drink for the phone; having the phone decides which of the two pictures shows on
 * loading.
 */
#include "rooms/house/garden/Woman.h"

using enum ItemType;

void WomanFront::init() {
  acceptItem(DrinkWithStraw, "touch");
}

void WomanFront::loadLayer() {
  node("tapioca").setOpaque(isGot(Phone));
  node("phone").setOpaque(!isGot(Phone));
  if (isGot(Phone)) playEffectAfter(1, fileName::DRINK);
}

void WomanFront::mix() {
  holdInput(2.2f);
  playEffectAfter(1, fileName::DRINK);
  node("tapioca").run(fadeIn(1));
  // The trade comes after 2 seconds, within the hold of 2.2.
  node("phone").run(fadeOut(1), delay(1), [] { trade(DrinkWithStraw, Phone); });
}
