#pragma once

#include "scenes/ObjectLayer.h"

/// The prize of the card game: a lacquer box with the straw in it.
class HanafudaBox : public View<HanafudaBox> {
 public:
  static constexpr auto LAYER_NAME = "HanafudaBox.csb";

 private:
  void init() override;
  void open();
};
