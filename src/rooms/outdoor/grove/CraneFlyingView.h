#pragma once

#include "scenes/ObjectLayer.h"

/// The crane crosses the sky once with the sage on its back. An arrow brings him down.
class CraneFlyingView : public View<CraneFlyingView> {
 public:
  static constexpr auto LAYER_NAME = "CraneFlyingView.csb";

  /// Fades a crane's two wing frames against each other, for ever.
  static void beatWings(Node& crane);

  void mix() override;

 private:
  void init() override;
};
