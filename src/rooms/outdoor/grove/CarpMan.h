#pragma once

#include "scenes/ObjectLayer.h"

/// A man in a carp costume. He cuts the bamboo beside him, once glue keeps the sword in his slippery hand.
class CarpMan : public View<CarpMan> {
 public:
  static constexpr auto LAYER_NAME = "CarpMan.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void applyGlue();
  void dropSword();
  void cutBamboo();
};

/// What he has in his mouth: the dumpling missing from his skewer, and in the bonus stage a whole skewer of oden.
struct CarpManMouth : View<CarpManMouth> {
  static constexpr auto LAYER_NAME = "CarpManMouth.csb";

  void init() override { node("oden").setVisible(isBonusStage()); }
};
