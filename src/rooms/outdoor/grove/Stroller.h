#pragma once

#include "scenes/ObjectLayer.h"

/// The stroller on the path. Once it is unbolted, the baby in it dreams the player away into the old house.
class Stroller : public View<Stroller> {
 public:
  static constexpr auto LAYER_NAME = "Stroller.csb";

  void loadLayer() override;

 private:
  void init() override;
  void goToManshion();
};

/// The bolt that holds the stroller's hood shut.
class StrollerBolt : public View<StrollerBolt> {
 public:
  static constexpr auto LAYER_NAME = "StrollerBolt.csb";

  void mix() override;

 private:
  void init() override;
};
