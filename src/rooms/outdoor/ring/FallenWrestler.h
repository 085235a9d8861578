#pragma once

#include "scenes/ObjectLayer.h"

/// The dazed wrestler's head, and the hammer that he dropped.
class SumoRingHead : public View<SumoRingHead> {
 public:
  static constexpr auto LAYER_NAME = "SumoRingHead.csb";

 private:
  void init() override { setItemEvent(ItemType::Hammer, "hammer"); }
};

/// The wrestler flat on his back after the bout.
class SumoDownRing : public View<SumoDownRing> {
 public:
  static constexpr auto LAYER_NAME = "SumoDownRing.csb";

  void loadLayer() override { node("hammer").setVisible(!isGot(ItemType::Hammer)); }

 private:
  void init() override { onTap("touch", opens<SumoRingHead>()); }
};
