#pragma once

#include "rooms/shared/SlidingDoors.h"

/// The cupboard that the rice cooker stands on.
class RiceCookerView : public View<RiceCookerView, SlidingDoors> {
 public:
  static constexpr auto LAYER_NAME = "RiceCookerView.csb";

  RiceCookerView() : View(260) {}
  void loadLayer() override;

 private:
  void init() override;
  void shutDoors();
};
