#pragma once

#include "scenes/ObjectLayer.h"

/// The gate of the hot spring, blocked by a cart until that is mended and dragged aside.
class OnsenGate : public View<OnsenGate> {
 public:
  static constexpr auto LAYER_NAME = "OnsenGate.csb";

  void loadLayer() override;
  void touch(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  bool isSkippedGoingBack() const override { return isUsed(ItemType::Caster); }

 private:
  void init() override;
  void rollCart(float distance);

  /// Where the touch began, for as long as it may still push the cart.
  std::optional<float> dragStartX;
};
