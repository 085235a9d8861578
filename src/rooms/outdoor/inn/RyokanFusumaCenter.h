#pragma once

#include "scenes/ObjectLayer.h"

/// The shelves behind the second sliding door.
class RyokanFusumaCenter : public View<RyokanFusumaCenter> {
 public:
  static constexpr auto LAYER_NAME = "RyokanFusumaCenter.csb";

 private:
  void init() override;
};
