#pragma once

#include "rooms/shared/GuardedRoom.h"

/// The torn lantern beside the gate, with the tiger picture at its foot. Its lock leads inside.
class RipChouchinView : public View<RipChouchinView> {
 public:
  static constexpr auto LAYER_NAME = "RipChouchinView.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The inside of the torn lantern, where the ink stands under a lid.
class RipChouchinLookup : public View<RipChouchinLookup, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "RipChouchinLookup.csb";

 private:
  void init() override;
  void open();
};
