#pragma once

#include "scenes/ObjectLayer.h"

/// The hungry panda on his mat.
class PandaView : public View<PandaView> {
 public:
  static constexpr auto LAYER_NAME = "PandaView.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The panda's open paw. He trades a brush for bamboo grass.
class PandaHand : public View<PandaHand> {
 public:
  static constexpr auto LAYER_NAME = "PandaHand.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};
