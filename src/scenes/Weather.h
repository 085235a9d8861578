#pragma once

#include "core/Prelude.h"

/// The game scene's falling petals, in two layers that slide along with a hub's facings, and its rain.
class Weather {
 public:
  explicit Weather(Node& layout);

  void startPetals();
  void setPetalsVisible(bool visible);
  /// Trades the two layers' places, so that every view has petals of its own.
  void swapPetalLayers();
  /// Puts the layer that is off screen at `entryX`, and slides both.
  void scrollPetals(float entryX, const Action& slide);

  void setRainInFront(bool inFront);
  /// Lets the rain die down over two seconds.
  void stopRain();

 private:
  void createCherryBlossom();
  Particles& rain(const char* name) const;

  Node& layout;
  Node& firstLayer;
  Node& secondLayer;
  bool petalToggle = false;
};
