/*
 * Opens a lamp's shade once its guard allows, and makes the item touchable when the shade has
 * finished growing.
 */
#include "rooms/outdoor/grove/GateLamp.h"

void GateLamp::init() {
  guardLid(guard, [this] { open(); });
  setItemEvent(item, "item");
  node("item").setTouchEnabled(false);
}

void GateLamp::open() {
  node("touch").setVisible(false);
  playEffect(fileName::DOOR_CLOSE_LIGHT);
  node("obj").run(scaleTo(0.2f, 1.15f).easeInOut(), [this] { node("item").setTouchEnabled(true); });
}
