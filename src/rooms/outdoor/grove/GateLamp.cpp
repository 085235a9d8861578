#include "rooms/outdoor/grove/GateLamp.h"

void GateLamp::init() {
  const Callback opening = [this] { open(); };
  onTap("touch", [this, opening] { unlockOr(guard.doorLock(), opening); });
  openWhenSolved(guard, opening);
  setItemEvent(item, "item");
  node("item").setTouchEnabled(false);
}

void GateLamp::open() {
  node("touch").setVisible(false);
  playEffect(fileName::DOOR_CLOSE_LIGHT);
  node("obj").run(scaleTo(0.2f, 1.15f).easeInOut(), [this] { node("item").setTouchEnabled(true); });
}
