#pragma once

#include "scenes/ObjectLayer.h"

/// The blind over the way out. It stays up only while it is held, until the rope ties it and ends the story. Beside it
/// hang the fingerprint reader or, in the bonus stage, the fans, as in the room.
class HishaBlind : public View<HishaBlind> {
 public:
  static constexpr auto LAYER_NAME = "HishaBlind.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void update(float seconds) override;
  void takeHold();
  void letGo();
  void escape();

  Vec2 restPosition;
};
