#pragma once

#include "scenes/ObjectLayer.h"

/// The pond of the lily-pad game. Winning it brings out a kappa; in the bonus stage a crane keeps players away.
class KappaPond : public View<KappaPond> {
 public:
  static constexpr auto LAYER_NAME = "KappaPond.csb";

  /// Shows the frog of the next level among the three children of `pond`, or all three once the crane has gone.
  static void showFrogs(const Node& pond);

  void loadLayer() override;

 private:
  void init() override;
  void playUnlessOccupied();
  void feedKappa();
  void chaseCrane();
};
