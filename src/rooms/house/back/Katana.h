#pragma once

#include "rooms/shared/GuardedRoom.h"

/// The rack of six swords. Each can be dragged aside to see the mark behind it, and springs back.
class KatanaView : public View<KatanaView> {
 public:
  static constexpr auto LAYER_NAME = "KatanaView.csb";

  void loadLayer() override;

 private:
  void init() override;
  void setupSword(Node& sword);

  /// From the finger to the sword that it holds.
  Vec2 dragOffset;
};

/// The locked compartment in the foot of the rack.
class KatanaLookup : public View<KatanaLookup, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "KatanaLookup.csb";

  void loadLayer() override;

 private:
  void init() override;
  void open();
};
