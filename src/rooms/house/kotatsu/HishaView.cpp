/*
 * Leads from the alcove to the blind or the fingerprint reader, and lets the reader unlock the
 * phone, which mix() does not remove.
 */
#include "rooms/house/kotatsu/HishaView.h"

#include "core/ItemManager.h"
#include "rooms/house/kotatsu/HishaBlind.h"

void HishaView::init() {
  onTap("hisha", opens<HishaBlind>());
  onTap("finger", opens<HishaFinger>());
}

void HishaView::loadLayer() {
  showWhen({{"uchiwa", isBonusStage()}, {"finger", !isBonusStage()}});
}

void HishaFinger::init() {
  acceptItem(ItemType::Phone, "touch", {.when = [] { return !isDone(ConditionType::PhoneUnlocked); }});
}

void HishaFinger::mix() {
  complete(ConditionType::PhoneUnlocked);
  holdInput(3.2f);
  playEffect(fileName::GREATE);
  // These steps take 3 seconds, so the phone appears just before the 3.2-second hold on input
  // ends.
  node("action").run(fadeIn(1), delay(1), fadeOut(1), [] {
    ItemManager::getInstance().showItemViewLayer(ItemType::Phone);
    playEffect(fileName::ITEM_MIX);
  });
}
