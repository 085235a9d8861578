#pragma once

#include "scenes/ObjectLayer.h"

/// The garden beside the house. The first time that it shows after the dolls are solved, the rain clears.
class Garden : public View<Garden> {
 public:
  static constexpr auto LAYER_NAME = "Garden.csb";

  /// For a view that looks onto the garden: its "overcast" covers the sunset for as long as it rains.
  static void showSky(const ObjectLayer& view);
  void loadLayer() override;

 private:
  void init() override;
  void clearUp();
};
