#pragma once

#include "scenes/ObjectLayer.h"

/// The parcel among the cushions. The scissors cut it open, and the carrot lies inside.
class RyokanBox : public View<RyokanBox> {
 public:
  static constexpr auto LAYER_NAME = "RyokanBox.csb";

  static bool isOpen() { return isUsed(ItemType::Scissors); }
  static bool showsCarrot() { return isOpen() && !isGot(ItemType::Carrot); }

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};
