#pragma once

#include "rooms/house/hall/SuitcaseView.h"

/// A picture of the first lord, who has the suitcase at his side.
class BesideSuitcase : public ObjectLayer {
  void init() override { onTap("touch", opens<SuitcaseView>()); }
};

// The lords from behind, in the dark. Their sashes are the clue to the sword rack.

struct OtonosamaBack1 : View<OtonosamaBack1, BesideSuitcase> {
  static constexpr auto LAYER_NAME = "OtonosamaBack1.csb";
};

struct OtonosamaBack2 : View<OtonosamaBack2> {
  static constexpr auto LAYER_NAME = "OtonosamaBack2.csb";
};

struct OtonosamaBack3 : View<OtonosamaBack3> {
  static constexpr auto LAYER_NAME = "OtonosamaBack3.csb";
};

struct OtonosamaBack4 : View<OtonosamaBack4> {
  static constexpr auto LAYER_NAME = "OtonosamaBack4.csb";
};

// The lords in the light. Each shows a doll and counts out its place.

struct OtonosamaFront1 : View<OtonosamaFront1, BesideSuitcase> {
  static constexpr auto LAYER_NAME = "OtonosamaFront1.csb";
};

struct OtonosamaFront2 : View<OtonosamaFront2> {
  static constexpr auto LAYER_NAME = "OtonosamaFront2.csb";
};

struct OtonosamaFront3 : View<OtonosamaFront3> {
  static constexpr auto LAYER_NAME = "OtonosamaFront3.csb";
};

struct OtonosamaFront4 : View<OtonosamaFront4> {
  static constexpr auto LAYER_NAME = "OtonosamaFront4.csb";
};

// The toppled lords. Their plates are the clue to the top drawer in the bonus stage.

struct KashiwaMochi1 : View<KashiwaMochi1> {
  static constexpr auto LAYER_NAME = "KashiwaMochi1.csb";
};

struct KashiwaMochi2 : View<KashiwaMochi2> {
  static constexpr auto LAYER_NAME = "KashiwaMochi2.csb";
};

struct KashiwaMochi3 : View<KashiwaMochi3> {
  static constexpr auto LAYER_NAME = "KashiwaMochi3.csb";
};

struct KashiwaMochi4 : View<KashiwaMochi4> {
  static constexpr auto LAYER_NAME = "KashiwaMochi4.csb";
};
