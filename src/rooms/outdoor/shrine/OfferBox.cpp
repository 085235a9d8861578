/*
 * Keeps the box shut by different means in each stage. In the story each screw comes out under the
 * screwdriver and is remembered in `currentScrewFlgs`; the last one uses up the screwdriver, which
 * `tryLid` takes as the sign that the lid is loose once the cat has gone. In the bonus stage the
 * guard's lock comes first, and screws and cat no longer matter.
 */
#include "rooms/outdoor/shrine/OfferBox.h"

#include <algorithm>

#include "locks/BonusLocks.h"
#include "rooms/outdoor/shrine/Precinct.h"
#include "rooms/shared/Cat.h"

using enum ItemType;

namespace {

/// The screws are numbered like text: 1 and 2 at the back, 3 and 4 in front.
int screwNearestFinger() {
  constexpr Vec2 MIDDLE_OF_LID{330, 720};
  const Vec2 finger = fingerOnScreen();
  // A finger at (400, 700) is right of the middle and not above it, which gives 1 + 1 + 2 = 4.
  return 1 + (finger.x < MIDDLE_OF_LID.x ? 0 : 1) + (finger.y > MIDDLE_OF_LID.y ? 0 : 2);
}

}  // namespace

void OfferBox::showScrews(const Node& facing, int count) {
  for (int number = 1; number <= count; ++number) facing.child(number).setVisible(isScrewIn(number));
}

bool OfferBox::isScrewIn(int number) {
  return !isUsed(Screwdriver) && currentScrewFlgs->at(number - 1);
}

bool OfferBox::isOpen() {
  return std::ranges::count(*currentScrewFlgs, true) == 0;
}

void OfferBox::init() {
  const Guard guard{.bonus = lock<OfferBoxInput2>()};
  onTap("touch", [this, guard] { unlockOr(guard.doorLock(), [this] { tryLid(); }); });
  openWhenSolved(guard, [this] { open(); });
  for (int number = 1; number <= SCREW_COUNT; ++number) setupScrew(number);
  showScrews(front(), SCREW_COUNT);
  setItemEvent(OfferingBoxBattery, "battery");
  setItemEvent(Banana, "banana");
}

void OfferBox::loadLayer() {
  GuardedRoom::loadLayer();
  showOfferingBox(front());
  node("battery").setVisible(isBonusStage() && !isGot(OfferingBoxBattery));
}

void OfferBox::setupScrew(int number) {
  acceptItem(Screwdriver, node(number),
             {.when = [number] { return number == screwNearestFinger() && isScrewIn(number); },
              .use = [this, number] { unscrew(number); }});
}

void OfferBox::unscrew(int number) {
  playEffect(fileName::SCWREW, 0.5f);
  ignoreInput(0.5f);
  node(number).setTouchEnabled(false).run(fadeOut(0.5f));
  currentScrewFlgs->at(number - 1) = false;
  if (isOpen()) removeItem(Screwdriver);
}

void OfferBox::tryLid() {
  const bool isCatOnLid = node("cat").isVisible();
  // In the story, with screws still in and no cat on the lid, a tap does nothing.
  if (isBonusStage() || (isUsed(Screwdriver) && !isCatOnLid)) {
    open();
  } else if (isCatOnLid) {
    meow(node("touch"));
  }
}

void OfferBox::open() {
  playEffect(fileName::DOOR_CLOSE_LIGHT);
  ignoreInput(0.2f);
  // The contents can be tapped only once the lid is up, and the lid's own touch area goes then.
  node("open").run(scaleTo(0.2f, 1.2f).easeOut(), [this] {
    node("banana").setTouchEnabled(true);
    node("battery").setTouchEnabled(isBonusStage());
    node("touch").setVisible(false);
  });
}
