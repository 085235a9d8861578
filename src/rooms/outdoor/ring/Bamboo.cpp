/*
 * Cuts the cane with the sword and uncovers the spanner. Whether the sword has been used decides
 * what is shown, both on loading and at the end of the cut.
 */
#include "rooms/outdoor/ring/Bamboo.h"

#include "engine/Particles.h"

using enum ItemType;

void Bamboo::init() {
  acceptItem(NinjaSword, "touch");
  setItemEvent(StrollerSpanner, "spanner");
}

void Bamboo::loadLayer() {
  showCane();
  node<Node>("particle").setVisible(!isUsed(NinjaSword));
}

// Kept apart from loadLayer because mix needs the cane redrawn without hiding the particle node,
// which it only stops.
void Bamboo::showCane() {
  const bool isCut = isUsed(NinjaSword);
  showWhen({
      {"bamboo", !isCut},
      {"obj_before", !isCut},
      {"felled", isCut},
      {"spanner", isCut && !isGot(StrollerSpanner)},
  });
}

void Bamboo::mix() {
  removeItem(NinjaSword);
  // The action lasts 1 + 0.5 + 1 + 0.5 + 1 = 4 seconds, and the sound at 2 falls in the middle of
  // the stroke.
  holdInput(4);
  playEffectAfter(2, fileName::KNIFE);
  const Action stroke =
      sequence(rotateTo(0.2f, -75.95f).easeOut(), rotateTo(0.6f, -79.88f).easeOut(), rotateTo(0.2f, -121).easeOut());
  node("action").run(fadeIn(1), delay(0.5f), stroke, delay(0.5f), fadeOut(1));
  after(4, [this] {
    node<Particles>("particle").stop();
    showCane();
  });
}
