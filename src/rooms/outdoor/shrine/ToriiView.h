#pragma once

#include "scenes/ObjectLayer.h"

/// The shrine gate: a crossroads between the incense stand, the torn lantern and the tengu.
class ToriiView : public View<ToriiView> {
 public:
  static constexpr auto LAYER_NAME = "ToriiView.csb";

  void loadLayer() override;

 private:
  void init() override;
};
