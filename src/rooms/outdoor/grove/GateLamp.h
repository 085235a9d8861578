#pragma once

#include "locks/OutdoorLocks.h"
#include "rooms/shared/GuardedRoom.h"

/// A lamp beside the inn's gate, with an item under its locked shade.
class GateLamp : public GuardedRoom {
 protected:
  GateLamp(LockOn shadeLock, ItemType item) : guard{.story = shadeLock}, item(item) {}

 private:
  void init() override;
  void open();

  Guard guard;
  ItemType item;
};

struct LampLeft : View<LampLeft, GateLamp> {
  static constexpr auto LAYER_NAME = "LampLeft.csb";

  LampLeft() : View(lock<LampLeftInput>(), ItemType::BrokenSword) {}
};

struct LampRight : View<LampRight, GateLamp> {
  static constexpr auto LAYER_NAME = "LampRight.csb";

  LampRight() : View(lock<LampRightInput>(), ItemType::Caster) {}
};
