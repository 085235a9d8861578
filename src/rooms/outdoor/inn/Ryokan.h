#pragma once

#include "scenes/ObjectLayer.h"

/// The inn's guest room, from which all its other views are reached.
class Ryokan : public View<Ryokan> {
 public:
  static constexpr auto LAYER_NAME = "Ryokan.csb";

  void loadLayer() override;

 private:
  void init() override;
  void hangPaper();
};
