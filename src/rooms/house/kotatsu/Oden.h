#pragma once

#include "rooms/shared/SlidingDoors.h"

/// The cabinet under the oden pot, with a lock on each of its two doors.
class OdenView : public View<OdenView, SlidingDoors> {
 public:
  static constexpr auto LAYER_NAME = "OdenView.csb";

  OdenView() : View(DOOR_WIDTH) {}

  void loadLayer() override;

 private:
  static constexpr float DOOR_WIDTH = 240;

  void init() override;
};

/// The pot from above. Its pieces can be pushed about, to count those under the kelp.
class OdenLookup : public View<OdenLookup> {
 public:
  static constexpr auto LAYER_NAME = "OdenLookup.csb";

  void loadLayer() override;

 private:
  void init() override;
  void drag(Node& piece, TouchPhase phase, Vec2 finger);

  /// From the finger to the piece that it holds.
  Vec2 dragOffset;
};
