#pragma once

#include "scenes/ObjectLayer.h"

/// The paper screens in front of the sushi bar, where the serving game is played.
class RyokanShojiView : public View<RyokanShojiView> {
 public:
  static constexpr auto LAYER_NAME = "RyokanShojiView.csb";

  void loadLayer() override;

 private:
  void init() override;
  void slideApart();

  /// The game's record when the view was last on top.
  std::optional<int> lastRecord;
};
