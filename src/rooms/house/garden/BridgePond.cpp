/*
 * Lowers a line for either rod, and keeps four balls drifting in the bonus pond. The bare hook
 * goes down to 700 and comes up again, while the bait goes on to 408, where the rod is traded for
 * the fish.
 */
#include "rooms/house/garden/BridgePond.h"

#include "rooms/house/garden/Garden.h"

using enum ItemType;

void BridgePond::init() {
  // The view is under water. The layout has its own rain, which ends at the surface.
  hideRain();
  acceptItem(FishingRod, "touch", {.use = [this] { castBareHook(); }});
  acceptItem(BaitedRod, "touch", {.use = [this] { castBait(); }});
}

void BridgePond::loadLayer() {
  Garden::showSky(*this);
  node("fish").setOpaque(!isGot(PondFish));
}

Node& BridgePond::prepareLine(bool baited) {
  // Covers both casts: 1 + 1 + 1 = 3 seconds for the bare hook, and 2 + 1 + 0.2 = 3.2 for the
  // bait.
  holdInput(3.2f);
  node("action/worm").setVisible(baited);
  return node("action");
}

void BridgePond::castBareHook() {
  Node& line = prepareLine(false);
  // The line's position is read while the actions are built, before it moves, so the last move
  // leads back to the start.
  line.run(moveTo(1, {line.x(), 700}).easeInOut(), delay(1), moveTo(1, line.position()).easeInOut());
}

void BridgePond::castBait() {
  Node& line = prepareLine(true);
  line.run(moveTo(2, {line.x(), 408}).easeInOut(), delay(1), [this, &line] {
    trade(BaitedRod, PondFish);
    line.run(fadeOut(0.2f));
    node("fish").run(fadeOut(0.2f));
    playEffect(fileName::FISHING_FINISH);
  });
}

void BridgePondLookup::init() {
  constexpr float FAR = 1000;
  letterboxName = "SkateGame";
  hideRain();
  drift(1, {-FAR, 0});
  drift(2, {FAR, 0});
  drift(3, {0, -FAR});
  drift(4, {0, FAR});
}

void BridgePondLookup::drift(int ball, Vec2 way) {
  // The move of no duration puts the ball back at its start; without it, each round would carry
  // the ball further away.
  node(ball).run(forever(moveBy(4, way).easeIn(), delay(3), moveTo(0, node(ball).position())));
}
