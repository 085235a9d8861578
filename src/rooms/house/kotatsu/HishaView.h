#pragma once

#include "scenes/ObjectLayer.h"

/// The alcove with its blind. A fingerprint reader hangs beside it in the story, and four fans in the bonus stage.
class HishaView : public View<HishaView> {
 public:
  static constexpr auto LAYER_NAME = "HishaView.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The fingerprint reader, which unlocks the phone.
class HishaFinger : public View<HishaFinger> {
 public:
  static constexpr auto LAYER_NAME = "HishaFinger.csb";

  void mix() override;

 private:
  void init() override;
};
