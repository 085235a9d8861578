#pragma once

#include <vector>

#include "core/BaseLayer.h"
#include "core/Screens.h"
#include "overlays/ItemSlot.h"

class GameScene;
class ItemViewLayer;

/// The item bar. A tap selects an item, a second tap opens its close-up, and a drag uses it on the view or on the open
/// close-up.
class ItemListLayer : public BaseLayer, public ItemBar {
 public:
  static constexpr int SLOT_COUNT = 12;

  static Ptr<ItemListLayer> create(GameScene& scene) { return std::make_shared<ItemListLayer>(scene); }
  explicit ItemListLayer(GameScene& scene);

  /// With twelve items in the bar, a further one is recorded but shows only after the next removal.
  void addItem(ItemType type, bool showView) override;
  void removeItem(ItemType type, bool markUsed) override;
  ItemType getCurrentItemType() const override { return currentItemType; }
  void resetCurrentItem() override;
  int getCurrentItemCount() const override;
  using Node::setVisible;
  void setVisible(ItemType type, bool visible) override;
  void showItemViewLayer(ItemType type) override;
  void loadTexture() override;
  /// Where its slot is, or the menu button when no slot holds it.
  Vec2 getItemPosition(ItemType type) const override;
  void hidden(bool visible) override;

  Node& menuButton() const;
  Node& slotButton(int index) const { return slots.at(index).button; }
  /// The close-up that is open, if any.
  ItemViewLayer* closeUp() const { return itemViewLayer.lock().get(); }

  /// Whether a finger is on a slot, or dragging one.
  bool isHoldingItem = false;
  /// From the finger to the centre of the target that accepted the drop.
  Vec2 flyInOffset;

 private:
  /// Fills the slots from the item table, in its order.
  void setItems();
  void place(ItemType type);
  void select(ItemSlot& chosen);
  void showButton(ItemSlot& slot);
  void setupItemBtn(ItemSlot& slot);
  void holdSlot(ItemSlot& slot);
  void dragSlot(ItemSlot& slot);
  void releaseSlot(ItemSlot& slot);
  /// The use that the view or the close-up would make of a drop now; empty when it refuses.
  Callback findUse();
  void flyIntoTarget(ItemSlot& slot, Callback use);

  GameScene& scene;
  Node& list;
  std::vector<ItemSlot> slots;
  std::weak_ptr<ItemViewLayer> itemViewLayer;
  ItemType currentItemType = ItemType::None;
  ItemSlot* heldSlot = nullptr;
  Vec2 touchStartPoint;
  bool isDragging = false;
};
