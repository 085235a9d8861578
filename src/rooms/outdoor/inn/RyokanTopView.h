/*
 * Specialises the four-door cupboard with a slide distance of 155 and with items of its own.
 */
#pragma once

#include "rooms/outdoor/inn/FourDoors.h"

/// The cupboard above the television.
class RyokanTopView : public View<RyokanTopView, FourDoors> {
 public:
  static constexpr auto LAYER_NAME = "RyokanTopView.csb";

  RyokanTopView() : View(155) {}
  void loadLayer() override;

 private:
  void init() override;
};
