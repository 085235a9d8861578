#pragma once

#include "rooms/house/hall/Otonosama.h"

/// A stretch of the road to the lords' hall, haunted until the power is on. A tap on the way leads on to `Next`.
template <typename Next>
class RoadTo : public ObjectLayer {
  void init() override {
    node("darero").setVisible(!isDone(ConditionType::PowerOn));
    onTap("touch", opens<Next>());
  }
};

struct OtonosamaRoad3 : View<OtonosamaRoad3, RoadTo<Otonosama>> {
  static constexpr auto LAYER_NAME = "OtonosamaRoad3.csb";
};

struct OtonosamaRoad2 : View<OtonosamaRoad2, RoadTo<OtonosamaRoad3>> {
  static constexpr auto LAYER_NAME = "OtonosamaRoad2.csb";
};

struct OtonosamaRoad1 : View<OtonosamaRoad1, RoadTo<OtonosamaRoad2>> {
  static constexpr auto LAYER_NAME = "OtonosamaRoad1.csb";
};
