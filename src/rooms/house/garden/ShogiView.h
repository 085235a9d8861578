#pragma once

#include "scenes/ObjectLayer.h"

/// The shogi board of the picture puzzle and, in the bonus stage, a rice cracker on the cushion beside it.
class ShogiView : public View<ShogiView> {
 public:
  static constexpr auto LAYER_NAME = "ShogiView.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// A cracker that is eaten wedge by wedge, and then is whole again. The order is the clue to the oden cabinet.
class RiceCracker : public View<RiceCracker> {
 public:
  static constexpr auto LAYER_NAME = "RiceCracker.csb";

 private:
  void init() override;
  void bite();

  int wedgesEaten = 0;
};
