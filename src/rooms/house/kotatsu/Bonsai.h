#pragma once

#include "scenes/ObjectLayer.h"

/// The corner under the round window: the bonsai, the feast box with its slide puzzle, and the black box.
class BonsaiView : public View<BonsaiView> {
 public:
  static constexpr auto LAYER_NAME = "BonsaiView.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The overgrown bonsai. Pruning it frees the tapioca drink.
class Bonsai : public View<Bonsai> {
 public:
  static constexpr auto LAYER_NAME = "Bonsai.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void prune();
};
