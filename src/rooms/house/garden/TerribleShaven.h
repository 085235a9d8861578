#pragma once

#include "rooms/shared/SwapPuzzle.h"

/// Four fine-weather dolls in the garden doorway. Hung in the order that the lords show, they stop the rain.
class TerribleShaven : public View<TerribleShaven, SwapPuzzle> {
 public:
  static constexpr auto LAYER_NAME = "TerribleShaven.csb";
  static Kept<Arrangement> currentFileNames;
  static const Arrangement correctFileNames;

  TerribleShaven();

  /// Gives the dolls of a facing, here or on the hub, their colours.
  static void dressDolls(const Node& facing);
  void loadLayer() override;

 private:
  static void setupTexture(Image& doll);

  void init() override;
  bool isReadyToSolve() const override;
  void solve() override;
};
