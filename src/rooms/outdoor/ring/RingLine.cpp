/*
 * Taping the lines spends the tape, which RingView reads to show its helicopter, and ends in a
 * blackout that leads back.
 */
#include "rooms/outdoor/ring/RingLine.h"

#include "rooms/shared/Blackout.h"

void RingLine::init() {
  acceptItem(ItemType::Tape, "touch");
}

void RingLine::mix() {
  removeItem(ItemType::Tape);
  holdInput(7);
  playEffect(fileName::CUTTER);
  node("obj").run(fadeIn(1), delay(1), [this] { callHelicopter(); });
}

void RingLine::callHelicopter() const {
  blackout(*this, [] {
    playEffect(fileName::HELICOPTER);
    goBack();
  });
}
