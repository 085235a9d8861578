#pragma once

#include "scenes/ObjectLayer.h"

/// The shining cane. The ninja's sword cuts it open on a spanner.
class Bamboo : public View<Bamboo> {
 public:
  static constexpr auto LAYER_NAME = "Bamboo.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void showCane();
};
