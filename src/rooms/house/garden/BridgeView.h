#pragma once

#include "scenes/ObjectLayer.h"

/// The arched bridge, the woman who waits on it, and the pond with a stone for each level of the ice game.
class BridgeView : public View<BridgeView> {
 public:
  static constexpr auto LAYER_NAME = "BridgeView.csb";

  void loadLayer() override;

 private:
  void init() override;
};
