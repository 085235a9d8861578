/*
 * Takes the cot from bolted to open to empty. BabyBedBolt uses up the screwdriver, and
 * BabyBed::loadLayer answers that by dropping the rail once and recording CotRailLowered.
 * lookCloser then leads to BabyBedLookup, where the bottle is accepted and drink removes the baby
 * during a blackout.
 */
#include "rooms/house/hearth/BabyBed.h"

#include "rooms/shared/Blackout.h"

using enum ConditionType;
using enum ItemType;

namespace {

constexpr float RAISED_RAIL_Y = -150;
constexpr float RAIL_DROP = 130;

// Goes up and down by the same height, so a row of bounces ends where it began.
Action bounce(float seconds, float height) {
  return sequence(moveBy(seconds, {0, height}), moveBy(seconds, {0, -height}));
}

}  // namespace

void BabyBed::init() {
  onTap("touch", [this] { lookCloser(); });
  front().setScale(isTablet() ? 0.8f : 1.15f).setY(630);
}

void BabyBed::loadLayer() {
  showWhen({{"bolt", !isUsed(HouseScrewdriver)}, {"baby", !isUsed(ReadyBabyBottle)}});
  // A lowered rail stands at -150 - 130 = -280. Right after the unbolting it is still placed at
  // -150, because the flag is only set below, and open then moves it down by the same 130.
  node("obj").setY(isDone(CotRailLowered) ? RAISED_RAIL_Y - RAIL_DROP : RAISED_RAIL_Y);
  if (isUsed(HouseScrewdriver) && !isDone(CotRailLowered)) {
    complete(CotRailLowered);
    after(0.5f, [this] { open(); });
  }
}

void BabyBed::lookCloser() {
  if (isUsed(HouseScrewdriver)) {
    showNextLayer(BabyBedLookup::create());
  } else {
    showNextLayer(BabyBedBolt::create());
  }
}

void BabyBed::open() {
  node("obj").run(moveBy(0.5f, {0, -RAIL_DROP}), bounce(0.15f, 18), bounce(0.1f, 12), bounce(0.05f, 6));
}

void BabyBedBolt::init() {
  acceptItem(HouseScrewdriver, "touch");
}

void BabyBedBolt::mix() {
  removeItem(HouseScrewdriver);
  holdInput(3);
  playEffect(fileName::SCWREW);
  node("bolt").run(fadeOut(0.5f), delay(1), [] { goBack(); });
}

void BabyBedLookup::init() {
  acceptItem(ReadyBabyBottle, "touch");
}

void BabyBedLookup::loadLayer() {
  node("baby").setVisible(!isUsed(ReadyBabyBottle));
}

void BabyBedLookup::mix() {
  removeItem(ReadyBabyBottle);
  holdInput(7);
  playEffect(fileName::GREATE);
  node("action").run(fadeIn(1), delay(1), [this] { blackout(*this, [this] { drink(); }); });
}

void BabyBedLookup::drink() {
  showWhen({{"action", false}, {"baby", false}});
  playEffect(fileName::DRINK);
}
