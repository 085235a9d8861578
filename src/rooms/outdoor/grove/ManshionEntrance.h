#pragma once

#include "rooms/house/House.h"
#include "rooms/outdoor/grove/Entrance.h"

/// The door of the old house, through which the player comes and goes in the bonus stage.
class ManshionEntrance : public View<ManshionEntrance, Entrance> {
 public:
  static constexpr auto LAYER_NAME = "ManshionEntrance.csb";

  ManshionEntrance() : View(180) {}

 private:
  void enter() override { showNextLayer(House::create()); }
};
