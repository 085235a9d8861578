#pragma once

#include "rooms/shared/SlidingDoors.h"

/// The helmet display. Its four panels stay shut on the pick until the helmet is back on its stand.
class KabutoView : public View<KabutoView, SlidingDoors> {
 public:
  static constexpr auto LAYER_NAME = "KabutoView.csb";

  KabutoView() : View(118) {}

  void loadLayer() override;

 private:
  void init() override;
  void slidePanel(int number);
};

/// The stand, which takes the helmet.
class Kabuto : public View<Kabuto> {
 public:
  static constexpr auto LAYER_NAME = "Kabuto.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};
