#pragma once

#include "scenes/ObjectLayer.h"

/// The bath, with a pipe standing in it and a liquor shelf behind.
class Onsen : public View<Onsen> {
 public:
  static constexpr auto LAYER_NAME = "Onsen.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The pipe that a ninja breathes through, until it is corked.
class OnsenBamboo : public View<OnsenBamboo> {
 public:
  static constexpr auto LAYER_NAME = "OnsenBamboo.csb";

  void mix() override;

 private:
  void init() override;
};

/// Four bottles that shrink at each tap and so uncover the cups painted behind them.
class OnsenLiquor : public View<OnsenLiquor> {
 public:
  static constexpr auto LAYER_NAME = "OnsenLiquor.csb";

 private:
  void init() override;
};
