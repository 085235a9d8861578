#pragma once

#include "rooms/shared/DoubleDoors.h"

/// The paper screens in front of the sushi bar, where the serving game is played.
class RyokanShojiView : public View<RyokanShojiView, DoubleDoors> {
 public:
  static constexpr auto LAYER_NAME = "RyokanShojiView.csb";

  RyokanShojiView() : View(170) {}
  void loadLayer() override;

 private:
  void goThrough() override;

  /// The game's record when the view was last on top.
  std::optional<int> lastRecord;
};
