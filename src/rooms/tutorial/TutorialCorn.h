#pragma once

#include "scenes/ObjectLayer.h"

/// The wooden corn cob that is screwed across the tutorial's door.
class TutorialCorn : public View<TutorialCorn> {
 public:
  static constexpr auto LAYER_NAME = "TutorialCorn.csb";

  void mix() override;

 private:
  void init() override;
  static void showLayer();
  static void returnToRoom();
};
