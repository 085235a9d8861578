#pragma once

#include "rooms/shared/SlidingDoors.h"

/// Three pictures above a pierced door. Slid aside, its holes pick out the crests that open the top drawer.
class ArtView : public View<ArtView, SlidingDoors> {
 public:
  static constexpr auto LAYER_NAME = "ArtView.csb";

  ArtView() : View(281, 0.5f) {}

  void loadLayer() override;

 private:
  void init() override;
  void lookAtSoba();
};

/// The picture of a koto, whose bridges are the clue to the right panel of the arrow cabinet.
struct Koto : View<Koto> {
  static constexpr auto LAYER_NAME = "Koto.csb";
};

/// The picture of four egg sushi, the clue to the yellow door.
struct EggSushi : View<EggSushi> {
  static constexpr auto LAYER_NAME = "EggSushi.csb";
};
