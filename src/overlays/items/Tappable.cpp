/*
 * Moves two items on by taps, each stopping at its last state: a banana from whole to peeled to
 * peel, and an unlocked phone through three pictures.
 */
#include "overlays/items/Tappable.h"

#include <array>

namespace items {

void Banana::tap() {
  if (itemType == ItemType::BananaPeel) return;
  const bool isPeeled = itemType == ItemType::PeeledBanana;
  if (isPeeled) playEffect(fileName::EAT);
  const ItemType next = isPeeled ? ItemType::BananaPeel : ItemType::PeeledBanana;
  trade(itemType, next);
  itemType = next;
  changeTexture();
}

Phone::Phone(ItemType type) : ItemLayer(type) {
  // Counts as the first tap, so an unlocked phone opens on its first page.
  Phone::tap();
}

void Phone::tap() {
  constexpr std::array PAGES{"Phone_display.png", "Phone_photo.png", "Phone_big.png"};
  if (isDone(ConditionType::PhoneUnlocked) && pagesShown < PAGES.size()) setPicture(PAGES.at(pagesShown++));
}

}  // namespace items
