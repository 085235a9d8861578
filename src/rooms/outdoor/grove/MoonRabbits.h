#pragma once

#include "scenes/ObjectLayer.h"

/// The moon through the binoculars. Its two rabbits pound rice in the order that opens the house's purple door.
class MoonRabbits : public View<MoonRabbits> {
 public:
  static constexpr auto LAYER_NAME = "MoonRabbits.csb";

 private:
  void init() override;
  void action();
};
