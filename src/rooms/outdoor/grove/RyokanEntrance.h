#pragma once

#include "rooms/outdoor/grove/Entrance.h"

/// The inn's porch, behind its gate.
class RyokanEntrance : public View<RyokanEntrance, Entrance> {
 public:
  static constexpr auto LAYER_NAME = "RyokanEntrance.csb";

  RyokanEntrance() : View(160) {}

 private:
  void init() override;
  void enter() override;
};

/// Three pairs of clogs on the inn's step: the clue to the right gate lamp.
struct Geta : View<Geta> {
  static constexpr auto LAYER_NAME = "Geta.csb";
};
