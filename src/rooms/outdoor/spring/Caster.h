#pragma once

#include "scenes/ObjectLayer.h"

/// The corner of the cart that has lost its caster.
class Caster : public View<Caster> {
 public:
  static constexpr auto LAYER_NAME = "Caster.csb";

  void mix() override;

 private:
  void init() override;
};
