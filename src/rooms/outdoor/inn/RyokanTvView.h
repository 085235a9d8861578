#pragma once

#include "scenes/ObjectLayer.h"

/// The television cabinet, which leads to its upper and lower cupboards.
class RyokanTvView : public View<RyokanTvView> {
 public:
  static constexpr auto LAYER_NAME = "RyokanTvView.csb";

  void loadLayer() override;

 private:
  void init() override;
};
