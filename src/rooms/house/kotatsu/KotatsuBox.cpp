/*
 * Keeps the chopsticks hidden until the guarded lid calls open(), which shows them unless they are
 * already taken.
 */
#include "rooms/house/kotatsu/KotatsuBox.h"

#include "locks/HouseLocks.h"

void KotatsuBox::init() {
  guardLid({.story = lock<KotatsuBoxInput>()}, [this] { open(); });
  setItemEvent(ItemType::Chopsticks, "item");
  node("item").setVisible(false);
}

void KotatsuBox::open() {
  node("touch").setTouchEnabled(false);
  showWhen({{"open", true}, {"item", !isGot(ItemType::Chopsticks)}});
  playEffect(fileName::DOOR_OPEN_LIGHT, 0.5f);
}
