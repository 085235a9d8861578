#include "rooms/house/kotatsu/KotatsuBox.h"

#include "locks/HouseLocks.h"

void KotatsuBox::init() {
  const Guard guard{.story = lock<KotatsuBoxInput>()};
  const Callback opening = [this] { open(); };
  onTap("touch", [this, guard, opening] { unlockOr(guard.doorLock(), opening); });
  openWhenSolved(guard, opening);
  setItemEvent(ItemType::Chopsticks, "item");
  node("item").setVisible(false);
}

void KotatsuBox::open() {
  node("touch").setTouchEnabled(false);
  showWhen({{"open", true}, {"item", !isGot(ItemType::Chopsticks)}});
  playEffect(fileName::DOOR_OPEN_LIGHT, 0.5f);
}
