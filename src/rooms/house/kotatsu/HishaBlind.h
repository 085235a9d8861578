#pragma once

#include "scenes/ObjectLayer.h"

/// The blind over the way out. It stays up only while it is held, until the rope ties it and ends the story.
class HishaBlind : public View<HishaBlind> {
 public:
  static constexpr auto LAYER_NAME = "HishaBlind.csb";

  void mix() override;

 private:
  void init() override;
  void update(float seconds) override;
  void takeHold();
  void letGo();
  void escape();

  Vec2 restPosition;
};
