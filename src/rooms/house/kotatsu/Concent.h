#pragma once

#include "scenes/ObjectLayer.h"

/// The wall socket, which the kotatsu's lead reaches only with the extension cord.
class Concent : public View<Concent> {
 public:
  static constexpr auto LAYER_NAME = "Concent.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};

/// The switch above the socket. With the cord plugged in, it lights the lord's hall.
class ConcentSwitch : public View<ConcentSwitch> {
 public:
  static constexpr auto LAYER_NAME = "ConcentSwitch.csb";

  void loadLayer() override;

 private:
  void init() override;
  void press();
  void setPressed(bool pressed);
  void switchPowerOn();
};
