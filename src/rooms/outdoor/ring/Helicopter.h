#pragma once

#include "scenes/ObjectLayer.h"

/// The helicopter over the ring, with a collectible dangling from it.
class Helicopter : public View<Helicopter> {
 public:
  static constexpr auto LAYER_NAME = "Helicopter.csb";

 private:
  void init() override { setBonusGameItem(ItemType::HelicopterCollectible, "god"); }
};
