#pragma once

#include "overlays/ItemLayer.h"

// The items that lay a layout over their picture, and change by fading its nodes in.
namespace items {

/// A tap raises the lid; only then does the water go in.
class Kettle : public ItemLayer {
 public:
  static constexpr auto LAYER_NAME = "Kettle.csb";

  explicit Kettle(ItemType type);
  bool canMix() override;
  void mix() override;

 private:
  void tap() override;

  Node& layout;
};

/// The tutorial's screwdriver, whose shaft goes onto its handle.
class Driver : public ItemLayer {
 public:
  static constexpr auto LAYER_NAME = "Driver.csb";

  explicit Driver(ItemType type);
  bool canMix() override;
  void mix() override;

 private:
  Node& layout;
};

/// The toy pistol, which takes one cork at a time.
class Pistol : public ItemLayer {
 public:
  static constexpr auto LAYER_NAME = "Pistol.csb";

  static bool canShoot();

  explicit Pistol(ItemType type);
  bool canMix() override;
  void mix() override;

 private:
  void tap() override;

  Node& layout;
};

}  // namespace items
