#pragma once

#include "rooms/shared/GuardedRoom.h"

/// The stone lantern, with the glue behind its locked door.
class Lantern : public View<Lantern, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "Lantern.csb";

  void loadLayer() override;

 private:
  void init() override;
  void open();
};
