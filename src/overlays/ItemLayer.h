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
  /// A tap that combines nothing.
  virtual void tap() {}

  static std::string pictureOf(ItemType type);
  /// Fades out, swaps the picture and fades in again, in one second.
  Action crossFade(const std::string& picture);
  /// Cross-fades to the picture of `itemType`, with the combining sound and no input meanwhile.
  void changeTexture();
  /// Uses up both items, and becomes the result.
  void combine(ItemType first, ItemType second, ItemType result);

  ItemType itemType;
};
