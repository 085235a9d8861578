#include "overlays/ItemLayer.h"

#include "core/ItemManager.h"

Ptr<ItemLayer> ItemLayer::createItem(ItemType type) {
  // TODO(items): the twelve interactive items.
  return std::make_shared<ItemLayer>(type);
}

ItemLayer::ItemLayer(ItemType type) : itemType(type) {
  setSizedByPicture(true).setPicture(ItemManager::getInstance().getItemFileName(type)).setAnchor({0.5f, 0.5f});
}
