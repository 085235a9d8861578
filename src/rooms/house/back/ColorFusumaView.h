#pragma once

#include "rooms/shared/SlidingDoors.h"

/// The closet with a yellow and a purple door, each with a lock of its own.
class ColorFusumaView : public View<ColorFusumaView, SlidingDoors> {
 public:
  static constexpr auto LAYER_NAME = "ColorFusumaView.csb";

  ColorFusumaView() : View(276, 0.5f) {}

  void loadLayer() override;

 private:
  void init() override;
};
