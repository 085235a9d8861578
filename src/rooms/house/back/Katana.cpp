/*
 * Lets six swords be dragged about and glide home when released, and opens a compartment that has
 * one lock for the story and another for the bonus stage. Its content follows the stage too: the
 * cord in the story, the bow in the bonus stage.
 */
#include "rooms/house/back/Katana.h"

#include "locks/BonusLocks.h"
#include "locks/HouseLocks.h"

using enum ItemType;

void KatanaView::init() {
  constexpr int SWORD_COUNT = 6;
  for (int number = 1; number <= SWORD_COUNT; ++number) setupSword(node("katana_" + std::to_string(number)));
  onTap("touch", opens<KatanaLookup>());
}

void KatanaView::loadLayer() {
  showWhen({{"07_15", isBonusStage()}, {"button", isBonusStage()}, {"bonusDoor", isBonusStage()}});
}

void KatanaView::setupSword(Node& sword) {
  // The home position is copied once, at setup, so a sword finds its place again however often it
  // is dragged.
  sword.onTouch([this, &sword, home = sword.position()](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) {
      // Keeps the point of grip: a sword at x 300 taken at 320 gives -20, and does not jump to the
      // finger.
      dragOffset = sword.position() - touchPosition;
      sword.setLocalZ(100);
    } else if (phase == TouchPhase::Moved) {
      sword.setPosition(touchPosition + dragOffset);
    } else {
      node("object").setLocalZ(10);
      // Touch stays off during the glide, so a sword cannot be caught on its way home.
      sword.setLocalZ(0).setTouchEnabled(false);
      sword.run(moveTo(0.2f, home).easeInOut(), [&sword] { sword.setTouchEnabled(true); });
    }
  });
}

void KatanaLookup::init() {
  guardLid({.story = lock<KatanaInput>(), .bonus = lock<KatanaInput2>()}, [this] { open(); });
  setItemEvent(Cord, "open/item1");
  setItemEvent(BonusBow, "open/item2");
}

void KatanaLookup::loadLayer() {
  GuardedRoom::loadLayer();
  showWhen({{"open/button", isBonusStage()},
            {"amida", !isBonusStage()},
            {"open/item1", !isBonusStage() && !isGot(Cord)},
            {"open/item2", isBonusStage() && !isGot(BonusBow)}});
}

void KatanaLookup::open() {
  node("touch").setVisible(false);
  playEffect(fileName::DRAWER_OPEN, 0.3f);
  node("open").run(scaleTo(0.15f, 1), [this] {
    node("open/item1").setTouchEnabled(!isGot(Cord));
    node("open/item2").setTouchEnabled(isBonusStage() && !isGot(BonusBow));
  });
}
