/*
 * Opens a box with the key to reach the rope; the open state is not stored, so on a later visit a
 * tap opens it again because the key is used.
 */
#include "rooms/house/kotatsu/BlackBox.h"

using enum ItemType;

void BlackBox::init() {
  const auto openIfUnlocked = [this] {
    if (isUsed(Key)) open();
  };
  acceptItem(Key, "touch", {.otherwise = openIfUnlocked});
  setItemEvent(Rope, "item");
  node("item").setVisible(false);
}

void BlackBox::mix() {
  removeItem(Key);
  holdInput(6);
  playEffectAfter(2.5f, fileName::DOOR_OPEN_LIGHT);
  const Action glimpse = sequence(fadeIn(1), delay(1), fadeOut(1));
  node(1).run(glimpse);
  node(2).run(delay(2), glimpse);
  // The second glimpse runs from 2 to 5 seconds, so both are over before the box opens.
  after(6, [this] { open(); });
}

void BlackBox::open() {
  showWhen({{"touch", false}, {"open", true}, {"item", !isGot(Rope)}});
  playEffect(fileName::DOOR_OPEN_LIGHT, 0.5f);
}
