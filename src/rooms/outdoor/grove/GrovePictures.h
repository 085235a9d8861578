#pragma once

#include "scenes/ObjectLayer.h"

/// The bamboo fountain, whose pipes are the clue to the right door of the inn's shelf.
struct Shishiodoshi1 : View<Shishiodoshi1> {
  static constexpr auto LAYER_NAME = "Shishiodoshi1.csb";
};

/// The tea bench with four trays of sweets. In the bonus stage the cat that is missing from the wall sits on them.
struct RedChair : View<RedChair> {
  static constexpr auto LAYER_NAME = "RedChair.csb";

  void init() override { node("cat").setVisible(isBonusStage()); }
};

/// The sage who fell off the crane, with one of the collectibles.
struct OldMan : View<OldMan> {
  static constexpr auto LAYER_NAME = "OldMan.csb";

  void init() override { setBonusGameItem(ItemType::OldManCollectible, "god"); }
};
