/*
 * Sends a tap on the lantern to its lock, or inside once TornLanternSolved is done. If the lock is
 * still pending when the view loads, the way inside opens by itself, with touches blocked
 * meanwhile.
 */
#include "rooms/outdoor/shrine/RipChouchinView.h"

#include "locks/OutdoorLocks.h"
#include "rooms/outdoor/shrine/Precinct.h"

using enum ConditionType;
using enum ItemType;

void RipChouchinView::init() {
  onTap("touch", [this] {
    if (isDone(TornLanternSolved)) {
      showNextLayer(RipChouchinLookup::create());
    } else {
      showNextLayer(RipChouchinInput::create());
    }
  });
  setItemEvent(TigerPicture, "item");
  if (isTablet()) front().setY(650);
}

void RipChouchinView::loadLayer() {
  showGateway(front());
  if (!lock<RipChouchinInput>().isPending()) return;
  // Until the lid is up. The lock's own block is gone if the game was quit in between.
  blockTouches(2.5f);
  after(1, opens<RipChouchinLookup>());
}

void RipChouchinLookup::init() {
  setItemEvent(Ink, "item");
  onTap("touch", [this] { open(); });
  openWhenSolved({.story = lock<RipChouchinInput>()}, [this] { open(); });
}

void RipChouchinLookup::open() {
  // The ink can be taken 0.2 seconds in, before the lid's half second is over.
  after(0.2f, [this] { node("item").setTouchEnabled(true); });
  node("touch").setVisible(false);
  node("lid").run(scaleTo(0.5f, 0.9f).easeInOut());
}
