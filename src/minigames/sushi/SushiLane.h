#pragma once

#include "overlays/MemoManager.h"
#include "scenes/ObjectLayer.h"

/// The serving game's prize in close-up. Its six pieces are the clue to the rice cooker.
class SushiLane : public View<SushiLane> {
 public:
  static constexpr auto LAYER_NAME = "SushiLane.csb";

 private:
  void init() override { MemoManager::canShowMemo = true; }
};
