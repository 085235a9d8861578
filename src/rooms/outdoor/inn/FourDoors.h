#pragma once

#include "rooms/shared/SlidingDoors.h"

/// A row of sliding doors "1" to "4". The inner two have locks, and each a child "button", its bonus-stage plate.
class FourDoors : public SlidingDoors {
 public:
  void loadLayer() override;

 protected:
  explicit FourDoors(float slideDistance) : SlidingDoors(slideDistance) {}

  void addDoors(const Guard& left, const Guard& right);
};
