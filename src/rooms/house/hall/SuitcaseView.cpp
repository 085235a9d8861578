/*
 * Puts a lock in front of a suitcase and hands over the card inside. The guard set up in init
 * leads to open, which shows the card until SuitcaseCardFound is done, and a tap on it runs
 * takeCard.
 */
#include "rooms/house/hall/SuitcaseView.h"

#include "locks/HouseLocks.h"
#include "rooms/house/back/HanafudaView.h"

using enum ConditionType;

void SuitcaseView::init() {
  guardLid({.story = lock<SuitcaseInput>()}, [this] { open(); });
  onTap("item", [this] { takeCard(); });
}

void SuitcaseView::loadLayer() {
  showWhen({{"back", !isDone(PowerOn)}, {"darero", !isDone(PowerOn)}});
  GuardedRoom::loadLayer();
}

void SuitcaseView::open() const {
  showWhen({{"touch", false},
            {"open", true},
            {"open/back", node("back").isVisible()},
            {"item", !isDone(SuitcaseCardFound)}});
  playEffect(fileName::DOOR_OPEN_LIGHT);
}

void SuitcaseView::takeCard() const {
  holdInput(10);
  complete(SuitcaseCardFound);
  // Touch goes off at once, so a second tap during the fade cannot take the card again.
  node("item").setTouchEnabled(false).run(fadeOut(0.5f), delay(1), [this] { behindCurtain(opens<HanafudaView>()); });
}
