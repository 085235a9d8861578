#pragma once

#include "scenes/ObjectLayer.h"

/// From the giving of the pick until both players have strummed and the kimono door is in view again.
bool isPickSceneRunning();

/// A woman with a shamisen, whose strumming arm is "obj".
class ShamisenPlayer : public ObjectLayer {
 protected:
  void init() override;
  /// Strums for as long as the view exists. In the pick's scene only the first strum is heard.
  void action();

 private:
  bool isHeard = true;
};

/// The left player, who cannot play until she has a pick.
class ShamisenLeft : public View<ShamisenLeft, ShamisenPlayer> {
 public:
  static constexpr auto LAYER_NAME = "ShamisenLeft.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The right player, who always plays.
class ShamisenRight : public View<ShamisenRight, ShamisenPlayer> {
 public:
  static constexpr auto LAYER_NAME = "ShamisenRight.csb";

  void loadLayer() override;

 private:
  void init() override;
};

/// The left player's empty hand. The pick starts a scene that visits both players and ends at the opening door.
class ShamisenHand : public View<ShamisenHand> {
 public:
  static constexpr auto LAYER_NAME = "ShamisenHand.csb";

  void mix() override;

 private:
  void init() override;
};
