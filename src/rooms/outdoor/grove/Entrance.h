#pragma once

#include "rooms/shared/DoubleDoors.h"

/// The doors of a building, which is entered behind the curtain.
class Entrance : public DoubleDoors {
 protected:
  explicit Entrance(float doorWidth) : DoubleDoors(doorWidth) {}

  /// Opens the view inside, while the screen is black.
  virtual void enter() = 0;

 private:
  void goThrough() override {
    behindCurtain([this] { enter(); }, 0.5f);
  }
};
