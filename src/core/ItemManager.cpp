/*
 * Builds one item per row of the item table and finds it again by its number. Changes to what the
 * player holds go through the item bar of the current play screen, fetched anew for each call
 * because it comes and goes with that screen. The selection and the count are the bar's state and
 * are not copied here.
 */
#include "core/ItemManager.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/NativeLauncher.h"
#include "core/Play.h"
#include "core/SceneManager.h"

namespace {

// Ids must run without gaps from this number in the table's order, because getItem() turns an id
// into an index: 1001 gives 0 and 1004 gives 3.
constexpr int FIRST_ITEM_ID = 1001;

ItemBar* getItemListLayer() {
  PlayScreen* screen = playScreen();
  return screen != nullptr ? &screen->itemBar() : nullptr;
}

}  // namespace

ItemManager::ItemManager() {
  const CsvData& table = CsvManager::getInstance().getCsvData(CsvConstants::FileName::ITEM);
  for (const std::string& id : table.getValues(CsvConstants::Keys::ID)) items.push_back(Item::createWithId(id));
}

Item& ItemManager::getItem(ItemType type) {
  // A type without a row makes at() throw instead of reading past the list.
  return items.at(static_cast<int>(type) - FIRST_ITEM_ID);
}

bool ItemManager::isPistolLoaded() {
  const bool first = isUsed(ItemType::CabinetCork);
  const bool second = isUsed(ItemType::LiquorCork);
  // Before the first shot either cork will do. With one cork used the answer is true, turns false
  // once that shot is fired, and is true again when the second cork is used.
  return isDone(ConditionType::FirstShotFired) ? first && second : first || second;
}

void ItemManager::addItem(ItemType type) {
  ItemBar* bar = getItemListLayer();
  // Leaving here also skips the vibration, so the player feels nothing for an item that was not
  // added.
  if (bar == nullptr) return;
  bar->addItem(type, true);
  NativeLauncher::vibration();
}

void ItemManager::removeItem(ItemType type) {
  if (ItemBar* bar = getItemListLayer()) bar->removeItem(type, true);
}

void ItemManager::resetCurrentItemType() {
  if (ItemBar* bar = getItemListLayer()) bar->resetCurrentItem();
}

void ItemManager::setVisible(ItemType type, bool visible) {
  if (ItemBar* bar = getItemListLayer()) bar->setVisible(type, visible);
}

void ItemManager::showItemViewLayer(ItemType type) {
  if (ItemBar* bar = getItemListLayer()) bar->showItemViewLayer(type);
}

void ItemManager::loadTexture() {
  if (ItemBar* bar = getItemListLayer()) bar->loadTexture();
}

void ItemManager::hidden(bool visible) {
  if (ItemBar* bar = getItemListLayer()) bar->hidden(visible);
}

ItemType ItemManager::getCurrentItemType() const {
  const ItemBar* bar = getItemListLayer();
  // With no bar nothing counts as selected, so isSelected() is false for real items.
  return bar != nullptr ? bar->getCurrentItemType() : ItemType::None;
}

int ItemManager::getCurrentItemCount() const {
  const ItemBar* bar = getItemListLayer();
  return bar != nullptr ? bar->getCurrentItemCount() : 0;
}

Vec2 ItemManager::getItemPosition(ItemType type) const {
  const ItemBar* bar = getItemListLayer();
  return bar != nullptr ? bar->getItemPosition(type) : Vec2{};
}
