#pragma once

#include "rooms/shared/GuardedRoom.h"

/// A box with a lock and an item for the story, and another of each for the bonus stage. Its layout has the shut box
/// "touch", the hidden open box "open" and the bonus plate "button".
class LockedBox : public GuardedRoom {
 public:
  void loadLayer() override;

 protected:
  struct Pickup {
    const char* name;
    ItemType item;
  };

  struct Contents {
    Guard guard;
    Pickup story;
    Pickup bonus;
    const char* openingSound;
  };

  explicit LockedBox(const Contents& contents) : contents(contents) {}

  void init() override;

 private:
  void open();

  Contents contents;
};
