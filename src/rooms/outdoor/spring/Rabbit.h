#pragma once

#include "scenes/ObjectLayer.h"

/// The rabbit that trades a cucumber for the carrot, and chases off anyone who pokes it unfed.
class Rabbit : public View<Rabbit> {
 public:
  static constexpr auto LAYER_NAME = "Rabbit.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void angry();
};
