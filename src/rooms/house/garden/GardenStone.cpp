/*
 * While the stone is held, update raises it and a loop of tiny moves shakes it; on release it
 * sinks to the place noted in init. The worm can be taken on the way up as well as down.
 */
#include "rooms/house/garden/GardenStone.h"

using enum ItemType;

namespace {
// In units a second.
constexpr float RISING_SPEED = 80;
constexpr float SINKING_SPEED = 100;
/// The worm is within reach while the stone is above this.
constexpr float CLEAR_Y = 600;
}  // namespace

void GardenStone::init() {
  restPosition = node("stone").position();
  node("touch").onTouch([this](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) {
      lift();
    } else if (phase != TouchPhase::Moved) {
      letGo();
    }
  });
  setItemEvent(Worm, "worm");
  startUpdates();
}

void GardenStone::update(float seconds) {
  Node& stone = node("stone");
  node("worm").setTouchEnabled(stone.y() > CLEAR_Y && !isGot(Worm));
  // Scaled by the time passed, so the pace does not hang on the frame rate: half a second adds 40.
  if (isLifting) stone.setY(stone.y() + RISING_SPEED * seconds);
}

void GardenStone::lift() {
  isLifting = true;
  // The two moves cancel out in x and add nothing to y, which update raises meanwhile.
  node("stone").run(forever(moveBy(0.01f, {2.5f, 0}), moveBy(0.01f, {-2.5f, 0})));
}

void GardenStone::letGo() {
  isLifting = false;
  Node& stone = node("stone");
  Node& grip = node("touch").setTouchEnabled(false);
  const float seconds = (stone.y() - restPosition.y) / SINKING_SPEED;
  // From 200 above its rest the stone sinks for 2 seconds. The endless shake has to be stopped
  // first.
  stone.stopActions().run(moveTo(seconds, restPosition).easeInOut(), [&grip] { grip.setTouchEnabled(true); });
}
