#pragma once

#include "scenes/ObjectLayer.h"

/// The ghost asleep on a collectible, beside an alarm clock that lacks its two batteries.
class FutonView : public View<FutonView> {
 public:
  static constexpr auto LAYER_NAME = "FutonView.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void liftFuton();
  void setupClock();
  void takeClock();
  void openLid();
  void closeClock();
  bool isLidOpen() const { return node("clock/open").isVisible(); }
};
