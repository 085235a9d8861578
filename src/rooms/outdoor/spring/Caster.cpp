/*
 * Fits the caster: it fades in for a second, rests for another, and input is held for both.
 */
#include "rooms/outdoor/spring/Caster.h"

void Caster::init() {
  acceptItem(ItemType::Caster, "touch");
}

void Caster::mix() {
  removeItem(ItemType::Caster);
  holdInput(2);
  playEffect(fileName::GREATE);
  node("caster").run(fadeIn(1), delay(1), [] { goBack(); });
}
