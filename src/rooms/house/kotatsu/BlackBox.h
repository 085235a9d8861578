#pragma once

#include "scenes/ObjectLayer.h"

/// The black lacquer box. The key opens it, and it holds the rope.
class BlackBox : public View<BlackBox> {
 public:
  static constexpr auto LAYER_NAME = "BlackBox.csb";

  void mix() override;

 private:
  void init() override;
  void open();
};
