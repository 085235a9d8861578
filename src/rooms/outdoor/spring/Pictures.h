#pragma once

#include "scenes/ObjectLayer.h"

/// The left half of the torn banner that gives the order of the bell ropes.
struct StripLeft : View<StripLeft> {
  static constexpr auto LAYER_NAME = "StripLeft.csb";
};

/// The right half of that banner.
struct StripRight : View<StripRight> {
  static constexpr auto LAYER_NAME = "StripRight.csb";
};

/// Six carp streamers, of which the flying ones open the white box.
struct CarpBanner : View<CarpBanner> {
  static constexpr auto LAYER_NAME = "CarpBanner.csb";
};
