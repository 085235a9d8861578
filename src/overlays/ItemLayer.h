#pragma once

#include "core/Play.h"

/// What the item close-up shows. This class is the plain picture; the interactive items derive from it.
class ItemLayer : public Image {
 public:
  /// The right class for the item.
  static Ptr<ItemLayer> createItem(ItemType type);
  explicit ItemLayer(ItemType type);

  /// A combination changes it.
  ItemType getItemType() const { return itemType; }
  /// Whether the selected item combines with this one.
  virtual bool canMix() { return false; }
  virtual void mix() {}

 protected:
  ItemType itemType;
};
