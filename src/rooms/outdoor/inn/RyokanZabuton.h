#pragma once

#include "scenes/ObjectLayer.h"

/// Four cushions round a parcel. Three hide a clue and the fourth the screwdriver.
class RyokanZabuton : public View<RyokanZabuton> {
 public:
  static constexpr auto LAYER_NAME = "RyokanZabuton.csb";

  void loadLayer() override;

 private:
  void init() override;
  void lift(int cushion);
  void putCushionsBack();
};
