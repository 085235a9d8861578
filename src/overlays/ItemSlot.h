#pragma once

#include "core/ItemType.h"
#include "core/Prelude.h"

/// One place of the item bar. Its button's tag is the item that it shows.
class ItemSlot {
 public:
  explicit ItemSlot(Node& button);

  ItemType item() const { return static_cast<ItemType>(button.tag()); }
  bool isEmpty() const { return item() == ItemType::None; }
  /// `ItemType::None` empties the slot.
  void hold(ItemType type);
  void loadPicture();
  bool isSelected() const { return image.opacity() == 255; }
  void setSelected(bool selected);

  /// Lifts the button out of the bar, to a point of its parent.
  void dragTo(Vec2 position);
  void flyHome(float seconds);
  void snapHome();

  Node& button;

 private:
  Image& image;
  /// A second copy of the picture beneath the first, which keeps an unselected item easy to recognise.
  Image& underlay;
  Vec2 homePosition;
  float homeScale;
};
