/*
 * Slides cabinet doors sideways and flips each door's tag, so the tag alone picks the next
 * direction; a guarded door first passes through its lock.
 */
#include "rooms/shared/SlidingDoors.h"

void SlidingDoors::fusumaAction(Node& door) const {
  const bool slidesRight = door.tag() == SLIDES_RIGHT;
  playEffect(fileName::DRAWER_OPEN, 0.3f);
  ignoreInput(slideSeconds);
  door.run(moveBy(slideSeconds, {slidesRight ? slideDistance : -slideDistance, 0}).easeInOut());
  door.setTag(slidesRight ? SLIDES_LEFT : SLIDES_RIGHT);
}

void SlidingDoors::addFreeDoor(std::string_view name) {
  onTap(name, [this, &door = node(name)] { fusumaAction(door); });
}

void SlidingDoors::addGuardedDoor(std::string_view name, Side side, std::string_view partnerName, const Guard& guard) {
  const Callback slide = [this, &door = node(name)] { fusumaAction(door); };
  onTap(name, [this, guard, slide] { unlockOr(guard.doorLock(), slide); });
  openWhenSolved(guard, [this, slide, side, &partner = node(partnerName)] {
    slide();
    // A right door rests at SLIDES_LEFT, so the tag SLIDES_RIGHT means it now stands over the left
    // half.
    const bool partnerIsInTheWay = partner.tag() == (side == Side::Left ? SLIDES_RIGHT : SLIDES_LEFT);
    if (partnerIsInTheWay) fusumaAction(partner);
  });
}
