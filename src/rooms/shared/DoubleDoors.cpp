/*
 * Tells shut from open by the left door's position alone, with no flag.
 */
#include "rooms/shared/DoubleDoors.h"

void DoubleDoors::init() {
  onTap("touch", [this] {
    if (isShut()) {
      open();
    } else {
      goThrough();
    }
  });
}

void DoubleDoors::open() {
  // Matches the slide, so no tap meets half-open doors.
  ignoreInput(0.5f);
  playEffect(fileName::DRAWER_OPEN, 0.3f);
  node("left").run(moveBy(0.5f, {-doorWidth, 0}).easeInOut());
  node("right").run(moveBy(0.5f, {doorWidth, 0}).easeInOut());
}
