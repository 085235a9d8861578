#pragma once

#include "rooms/outdoor/inn/FourDoors.h"

/// The four painted doors of the guest room, with the shelves and the alcove behind them.
class RyokanFusuma : public View<RyokanFusuma, FourDoors> {
 public:
  static constexpr auto LAYER_NAME = "RyokanFusuma.csb";

  RyokanFusuma() : View(163) {}
  void loadLayer() override;

 private:
  void init() override;
};
