#pragma once

#include "rooms/shared/GuardedRoom.h"

/// The inn's locked gate between its two lamps. In the bonus stage a ninja throws stars in front of it.
class RyokanGate : public View<RyokanGate, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "RyokanGate.csb";

  void loadLayer() override;

 private:
  void init() override;
  void passThrough();
  void open();
  void shurikenAction();
  void throwShuriken(Node& star);
};
