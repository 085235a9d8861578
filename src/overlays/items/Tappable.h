#pragma once

#include "overlays/ItemLayer.h"

namespace items {

/// One tap peels it, and the next eats it.
class Banana : public ItemLayer {
 public:
  using ItemLayer::ItemLayer;

 private:
  void tap() override;
};

/// Once it is unlocked, taps lead from its display to a photo.
class Phone : public ItemLayer {
 public:
  explicit Phone(ItemType type);

 private:
  void tap() override;

  std::size_t pagesShown = 0;
};

}  // namespace items
