#pragma once

#include "scenes/ObjectLayer.h"

/// The sumo ring under its roof: curtained off, then the wrestler's, and in the bonus stage a landing pad.
class RingView : public View<RingView> {
 public:
  static constexpr auto LAYER_NAME = "RingView.csb";

  void loadLayer() override;

 private:
  void init() override;
  void enterRing();
};
