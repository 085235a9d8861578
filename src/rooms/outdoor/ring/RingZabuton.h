#pragma once

#include "scenes/ObjectLayer.h"

/// One of the four spectators' cushions, whose handprints and tassels are the clue to `RiceViewRightInput2`.
class RingZabuton : public ObjectLayer {
  void init() override {
    hidePetals();
    letterboxName = "RingZabuton1";
  }
};

struct RingZabuton1 : View<RingZabuton1, RingZabuton> {
  static constexpr auto LAYER_NAME = "RingZabuton1.csb";
};

struct RingZabuton2 : View<RingZabuton2, RingZabuton> {
  static constexpr auto LAYER_NAME = "RingZabuton2.csb";
};

struct RingZabuton3 : View<RingZabuton3, RingZabuton> {
  static constexpr auto LAYER_NAME = "RingZabuton3.csb";
};

struct RingZabuton4 : View<RingZabuton4, RingZabuton> {
  static constexpr auto LAYER_NAME = "RingZabuton4.csb";
};
