/*
 * Shows a parcel whose state follows from the item records alone, so using up the scissors is what
 * opens it.
 */
#include "rooms/outdoor/inn/RyokanBox.h"

void RyokanBox::init() {
  setItemEvent(ItemType::Carrot, "item");
  acceptItem(ItemType::Scissors, "touch");
}

void RyokanBox::loadLayer() {
  showWhen({{"open", isOpen()}, {"item", showsCarrot()}, {"button", isBonusStage()}});
}

void RyokanBox::mix() {
  removeItem(ItemType::Scissors);
  // Covers the whole action below: 1 + 0.5 + 0.5 = 2 seconds.
  holdInput(2);
  const auto cut = [this] {
    loadLayer();
    playEffect(fileName::SCISSORS);
  };
  node("action").run(fadeIn(1), cut, delay(0.5f), fadeOut(0.5f));
}
