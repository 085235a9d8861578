#pragma once

#include "core/Records.h"
#include "core/Singleton.h"
#include "engine/Geometry.h"

/// The items and their pictures, and the way to the item bar. Outside the game scene, the calls on the bar do nothing
/// and its queries answer 0.
class ItemManager : public Singleton<ItemManager> {
 public:
  using ItemType = ::ItemType;

  ItemManager();

  Item& getItem(ItemType type);
  /// In the table's order.
  const std::vector<Item>& getItems() const { return items; }
  std::string getItemFileName(ItemType type) const;
  /// One cork loads the pistol for its first shot, and the other for its second.
  static bool isPistolLoaded();

  /// Marks the item as picked up, saves, and shows it in the bar and in close-up.
  void addItem(ItemType type);
  /// Marks the item as used up when the bar holds it, saves, and rebuilds the bar.
  void removeItem(ItemType type);
  ItemType getCurrentItemType() const;
  void resetCurrentItemType();
  int getCurrentItemCount() const;
  void setVisible(ItemType type, bool visible);
  void showItemViewLayer(ItemType type);
  void loadTexture();
  engine::Vec2 getItemPosition(ItemType type) const;
  /// Despite its name, true shows the occupied slots and false hides them.
  void hidden(bool visible);

 private:
  std::vector<Item> items;
};

/// Whether the kettle hangs over the hearth. It is still the player's then, but its slot in the bar is hidden.
inline Kept<bool> isKettleOverHearth{false};
