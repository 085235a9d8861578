#pragma once

#include "scenes/ObjectLayer.h"

/// The tutorial's locked box, which holds the screwdriver's handle. The barred door shows behind it.
class TutorialBox : public View<TutorialBox> {
 public:
  static constexpr auto LAYER_NAME = "TutorialBox.csb";

  void loadLayer() override;

 private:
  void init() override;
  void open();
  void takeHandle();
};
