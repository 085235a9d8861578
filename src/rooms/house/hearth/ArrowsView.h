#pragma once

#include "rooms/shared/SlidingDoors.h"

/// The bow, taped to its board, above a cabinet whose two locked panels hide a broken arrow and a coin.
class ArrowsView : public View<ArrowsView, SlidingDoors> {
 public:
  static constexpr auto LAYER_NAME = "ArrowsView.csb";

  ArrowsView() : View(115) {}

  void loadLayer() override;

 private:
  void init() override;
};

/// The taped bow, which the knife cuts free.
class ArrowTape : public View<ArrowTape> {
 public:
  static constexpr auto LAYER_NAME = "ArrowTape.csb";

  void mix() override;

 private:
  void init() override;
};
