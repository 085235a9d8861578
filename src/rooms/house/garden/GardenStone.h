#pragma once

#include "scenes/ObjectLayer.h"

/// A stone that rises while it is held and then sinks back, slowly enough to snatch the worm from under it.
class GardenStone : public View<GardenStone> {
 public:
  static constexpr auto LAYER_NAME = "GardenStone.csb";

 private:
  void init() override;
  void update(float seconds) override;
  void lift();
  void letGo();

  Vec2 restPosition;
  bool isLifting = false;
};
