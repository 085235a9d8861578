/*
 * Ties a guarded lid to two pickups, which stay hidden until open() shows those not yet taken.
 */
#include "rooms/shared/LockedBox.h"

void LockedBox::init() {
  guardLid(contents.guard, [this] { open(); });
  for (const auto& [name, item] : {contents.story, contents.bonus}) {
    setItemEvent(item, name);
    node(name).setVisible(false);
  }
}

void LockedBox::loadLayer() {
  // Without this call a solved lock would never open the box by itself.
  GuardedRoom::loadLayer();
  node("button").setVisible(isBonusStage());
}

void LockedBox::open() {
  showWhen({{"touch", false},
            {"open", true},
            {contents.story.name, !isGot(contents.story.item)},
            {contents.bonus.name, isBonusStage() && !isGot(contents.bonus.item)}});
  playEffect(contents.openingSound);
}
