#pragma once

#include "scenes/ObjectLayer.h"

/// The raccoon, who cannot get his flask open.
class RaccoonView : public View<RaccoonView> {
 public:
  static constexpr auto LAYER_NAME = "RaccoonView.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The flask in his paw. The corkscrew wins its cork.
class RaccoonHand : public View<RaccoonHand> {
 public:
  static constexpr auto LAYER_NAME = "RaccoonHand.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};
