#pragma once

#include "scenes/ObjectLayer.h"

/// The skewer by the fire. A fish grilling on it draws the cat away from the kotatsu.
class IroriFish : public View<IroriFish> {
 public:
  static constexpr auto LAYER_NAME = "IroriFish.csb";

  static bool isGrilling();

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};

/// The old man's bowl. Once filled, it mirrors the tag that is the clue to the bottom drawer.
class IroriMisoSoup : public View<IroriMisoSoup> {
 public:
  static constexpr auto LAYER_NAME = "IroriMisoSoup.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};
