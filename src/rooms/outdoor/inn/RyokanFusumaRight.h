#pragma once

#include "scenes/ObjectLayer.h"

/// The alcove behind the last sliding door. Its bottle is broken once in the story and once in the bonus stage.
class RyokanFusumaRight : public View<RyokanFusumaRight> {
 public:
  static constexpr auto LAYER_NAME = "RyokanFusumaRight.csb";

  static bool isBottleWhole();
  static bool showsRiceCakes() { return isUsed(ItemType::Hammer) && !isGot(ItemType::RiceCakes); }
  static bool showsCollectible() { return isUsed(ItemType::BonusHammer) && !isGot(ItemType::BottleCollectible); }

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void knock();
};
