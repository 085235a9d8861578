#pragma once

#include "scenes/ObjectLayer.h"

/// The ninja, out of breath on the deck beside his sword.
class NInjaFloor : public View<NInjaFloor> {
 public:
  static constexpr auto LAYER_NAME = "NInjaFloor.csb";

 private:
  void init() override;
};

/// The wrestler who lies on the deck in the bonus stage.
class SumoFloor : public View<SumoFloor> {
 public:
  static constexpr auto LAYER_NAME = "SumoFloor.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The wrestler's head, and the hammer beside it.
class SumoHead : public View<SumoHead> {
 public:
  static constexpr auto LAYER_NAME = "SumoHead.csb";

 private:
  void init() override;
};
