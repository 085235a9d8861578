#pragma once

#include "core/BaseLayer.h"
#include "overlays/ItemLayer.h"

class GameScene;

/// The close-up of one item, on which another item can be dropped.
class ItemViewLayer : public BaseLayer {
 public:
  static Ptr<ItemViewLayer> createWithItemType(ItemType type, GameScene& scene);
  ItemViewLayer(ItemType type, GameScene& scene);
  ~ItemViewLayer() override;

  /// The item that it was opened for.
  ItemType getItemType() const { return itemType; }
  ItemLayer& content() const { return itemLayer; }
  bool canMix();
  void mix() { itemLayer.mix(); }
  /// Flies into the item's slot and goes.
  void close();

 protected:
  void update(float seconds) override;

 private:
  void popIn();
  void takeOverFromRoom();
  void setCloseButtonsVisible(bool visible);

  GameScene& scene;
  ItemType itemType;
  Node& layout;
  Node& panel;
  Node& panelCloseButton;
  Node& closeButton;
  ItemLayer& itemLayer;
};
