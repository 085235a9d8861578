/*
 * Specialises the four-door cupboard with a slide distance of 156 and with items of its own.
 */
#pragma once

#include "rooms/outdoor/inn/FourDoors.h"

/// The cupboard below the television.
class RyokanBottomView : public View<RyokanBottomView, FourDoors> {
 public:
  static constexpr auto LAYER_NAME = "RyokanBottomView.csb";

  RyokanBottomView() : View(156) {}
  void loadLayer() override;

 private:
  void init() override;
};
