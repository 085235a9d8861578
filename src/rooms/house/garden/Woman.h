#pragma once

#include "scenes/ObjectLayer.h"

/// The woman on the bridge in the rain. Her umbrella is the clue to the stone lantern.
struct WomanBack : View<WomanBack> {
  static constexpr auto LAYER_NAME = "WomanBack.csb";
};

/// The woman once the rain has stopped. She trades her phone for the drink that it shows.
class WomanFront : public View<WomanFront> {
 public:
  static constexpr auto LAYER_NAME = "WomanFront.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};
