#pragma once

#include "scenes/ObjectLayer.h"

/// The incense stand, which a ghost haunts until the charm is laid on her.
class RipIncenseView : public View<RipIncenseView> {
 public:
  static constexpr auto LAYER_NAME = "RipIncenseView.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};

/// The burner from near. Once lit, its five sticks burn down to the heights that a lock in the inn asks for.
class RipIncense : public View<RipIncense> {
 public:
  static constexpr auto LAYER_NAME = "RipIncense.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
  void passMatchOverSticks();
  void setSmoking(bool smoking);
};
