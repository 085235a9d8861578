#pragma once

#include "rooms/shared/LockedBox.h"

/// The white box on the deck of the hot spring.
struct WhiteBox : View<WhiteBox, LockedBox> {
  static constexpr auto LAYER_NAME = "WhiteBox.csb";

  WhiteBox();
};

/// The red tool box, freed of its cushions.
struct ToolBox : View<ToolBox, LockedBox> {
  static constexpr auto LAYER_NAME = "ToolBox.csb";

  ToolBox();
};
