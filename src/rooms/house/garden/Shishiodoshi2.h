#pragma once

#include "scenes/ObjectLayer.h"

/// The bamboo rocker, bolted fast with the key in its pipe. Unbolted, it fills, tips and spills the key.
class Shishiodoshi2 : public View<Shishiodoshi2> {
 public:
  static constexpr auto LAYER_NAME = "Shishiodoshi2.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void rockBolt();
  void tipPipe();
};
