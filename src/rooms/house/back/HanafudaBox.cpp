/*
 * Opening the box swaps the lid for the open picture and shows the straw, unless that has been
 * taken.
 */
#include "rooms/house/back/HanafudaBox.h"

void HanafudaBox::init() {
  onTap("touch", [this] { open(); });
  setItemEvent(ItemType::Straw, "item");
  node("item").setVisible(false);
}

void HanafudaBox::open() {
  showWhen({{"touch", false}, {"open", true}, {"item", !isGot(ItemType::Straw)}});
  playEffect(fileName::DOOR_CLOSE_LIGHT);
}
