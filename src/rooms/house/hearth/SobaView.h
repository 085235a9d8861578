#pragma once

#include "scenes/ObjectLayer.h"

/// The picture of a bowl of soba, which can be eaten. A flower card lies under the noodles.
class SobaView : public View<SobaView> {
 public:
  static constexpr auto LAYER_NAME = "SobaView.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void slurp();
  void takeCard();
};

/// The emptied bowl from above. Its last four noodles are the clue to the suitcase.
struct SobaBowl : View<SobaBowl> {
  static constexpr auto LAYER_NAME = "SobaBowl.csb";
};
