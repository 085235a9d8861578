#pragma once

#include "scenes/ObjectLayer.h"

/// The armour in the alcove. Given a bow and an arrow, it shoots across the room in the dark.
class Samurai : public View<Samurai> {
 public:
  static constexpr auto LAYER_NAME = "Samurai.csb";

  void loadLayer() override;

 private:
  void init() override;
  void arm(ItemType weapon, const std::string& name);
  void shoot();
};
