#pragma once

#include "scenes/ObjectLayer.h"

/// The hot spring: the bath, the deck beside it, the white box and the carp streamers.
class OnsenView : public View<OnsenView> {
 public:
  static constexpr auto LAYER_NAME = "OnsenView.csb";

  void loadLayer() override;

 private:
  void init() override;
};
