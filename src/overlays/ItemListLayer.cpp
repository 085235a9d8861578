/*
 * Runs the item bar: it fills the slots from the item table and turns touches on them into
 * selections, close-ups and drops. A touch passes from holdSlot() through dragSlot() to
 * releaseSlot(), which treats it as a tap unless the finger has moved far enough. A drop is
 * offered to the open close-up, or else to the current view, and its use runs after the item has
 * flown in. Each gain or use is saved before the bar changes.
 */
#include "overlays/ItemListLayer.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "overlays/ItemViewLayer.h"
#include "overlays/MenuLayer.h"
#include "scenes/GameScene.h"
#include "scenes/TutorialSentence.h"

namespace Names = Constants::ItemListLayer;

namespace {

// The kettle keeps its slot while it hangs there, and only its button is hidden. The hot kettle is
// not covered.
bool hangsOverHearth(ItemType type) {
  return isKettleOverHearth && (type == ItemType::FilledKettle || type == ItemType::EmptyKettle);
}

}  // namespace

ItemListLayer::ItemListLayer(GameScene& scene)
    : scene(scene),
      list(add(engine::loadLayout(isTablet() ? "ItemListLayer_Tablet.csb" : Names::NAME)).child(Names::ITEMLIST)) {
  setSize({});
  for (int number = 1; number <= SLOT_COUNT; ++number) slots.emplace_back(list.child(Names::ITEM(number)));
  // A separate loop, because the touch handlers keep references to the slots: the vector must have
  // reached its final size, as growing could move them.
  for (ItemSlot& slot : slots) setupItemBtn(slot);
  setWidgetEvent(menuButton(), [] { currentScene().add(MenuLayer::create()); });
  setItems();
}

Node& ItemListLayer::menuButton() const {
  return list.child(Names::MENU);
}

// The count tells whether the item really took a slot. It stays the same when the bar is full or
// already holds the item, and then no close-up opens.
void ItemListLayer::addItem(ItemType type, bool showView) {
  ItemManager::getInstance().getItem(type).obtainItem();
  CsvManager::getInstance().saveAll();
  const int countBefore = getCurrentItemCount();
  place(type);
  if (!showView || getCurrentItemCount() == countBefore || GameManager::getInstance().isItemViewLayer()) return;
  showItemViewLayer(type);
  playEffect(fileName::ITEM_GET);
}

// Filled slots come before empty ones, so the search meets the item itself before any free slot.
// With two items in the bar, placing the second again stops at its own slot and changes nothing.
void ItemListLayer::place(ItemType type) {
  const auto slot =
      std::ranges::find_if(slots, [type](auto& other) { return other.isEmpty() || other.item() == type; });
  if (slot == slots.end() || !slot->isEmpty()) return;
  slot->hold(type);
  if (hangsOverHearth(type)) slot->button.setVisible(false);
}

// Emptying and refilling every slot closes the gap and lets in an item that had found no room.
// Without markUsed the record stays as it is, so an item still obtained and unused comes back in
// the refill.
void ItemListLayer::removeItem(ItemType type, bool markUsed) {
  if (markUsed && std::ranges::find(slots, type, &ItemSlot::item) != slots.end()) {
    ItemManager::getInstance().getItem(type).use();
    CsvManager::getInstance().saveAll();
  }
  if (currentItemType == type) currentItemType = ItemType::None;
  for (ItemSlot& slot : slots) slot.hold(ItemType::None);
  setItems();
}

void ItemListLayer::setItems() {
  for (const Item& item : ItemManager::getInstance().getItems()) {
    // The tutorial's items and the collectibles come last in the table, and never return to the bar.
    if (item.getItemId() >= ItemType::TutorialScrewdriver) break;
    if (!item.isGet() || item.isUse()) continue;
    engine::log(item.getValue(CsvConstants::Keys::ID));
    place(item.getItemId());
  }
}

void ItemListLayer::resetCurrentItem() {
  for (ItemSlot& slot : slots) slot.setSelected(false);
  currentItemType = ItemType::None;
}

int ItemListLayer::getCurrentItemCount() const {
  return SLOT_COUNT - static_cast<int>(std::ranges::count_if(slots, &ItemSlot::isEmpty));
}

void ItemListLayer::setVisible(ItemType type, bool visible) {
  for (ItemSlot& slot : slots) {
    // Empty slots all share the type None, which hidden() passes in for them. Without the second
    // test it would show their buttons.
    if (slot.item() == type && !slot.isEmpty()) slot.button.setVisible(visible);
  }
}

// True shows the items and false hides them.
void ItemListLayer::hidden(bool visible) {
  for (const ItemSlot& slot : slots) setVisible(slot.item(), visible && !hangsOverHearth(slot.item()));
}

void ItemListLayer::loadTexture() {
  for (ItemSlot& slot : slots) slot.loadPicture();
}

Vec2 ItemListLayer::getItemPosition(ItemType type) const {
  const auto slot = std::ranges::find(slots, type, &ItemSlot::item);
  return (slot != slots.end() ? slot->button : menuButton()).position();
}

void ItemListLayer::showItemViewLayer(ItemType type) {
  itemViewLayer = weak(scene.closeUpHolder().add(ItemViewLayer::createWithItemType(type, scene)));
}

void ItemListLayer::select(ItemSlot& chosen) {
  for (ItemSlot& slot : slots) slot.setSelected(&slot == &chosen);
  currentItemType = chosen.item();
  playEffect(fileName::YES_BTN);
}

// The first tap selects, and the next opens the close-up. If another item's close-up is open, it
// is closed first, and the wait of 0.2 seconds matches its flight back to the bar. During the
// tutorial's combining step it is not replaced.
void ItemListLayer::showButton(ItemSlot& slot) {
  const Callback openCloseUp = [this, type = slot.item()] { showItemViewLayer(currentItemType = type); };
  if (!slot.isSelected()) {
    select(slot);
  } else if (closeUp() == nullptr) {
    openCloseUp();
  } else if (closeUp()->getItemType() != currentItemType && TutorialSentence::count != TutorialSentence::CombineItems) {
    blockTouches(0.5f);
    closeUp()->close();
    after(0.2f, openCloseUp);
  }
}

void ItemListLayer::setupItemBtn(ItemSlot& slot) {
  slot.button.onTouch([this, &slot](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) {
      // Only the slot held last gets past the test below, so a finger that has lost the bar to
      // another can neither drag nor drop.
      holdSlot(slot);
    } else if (heldSlot == &slot) {
      phase == TouchPhase::Moved ? dragSlot(slot) : releaseSlot(slot);
    }
  });
}

void ItemListLayer::holdSlot(ItemSlot& slot) {
  // Where a view allows two fingers, the second takes the bar over from the first.
  if (heldSlot != nullptr) heldSlot->snapHome();
  heldSlot = &slot;
  touchStartPoint = fingerOnScreen();
  isHoldingItem = true;
  isDragging = false;
}

void ItemListLayer::dragSlot(ItemSlot& slot) {
  constexpr float DRAG_DISTANCE = 20;
  if (slot.isEmpty()) return;
  const Vec2 moved = fingerOnScreen() - touchStartPoint;
  // A drag starts sideways or downwards, out of the bar. A move of (5, -25) starts one, while (5,
  // 25) still counts as a tap. Once started, it follows the finger in every direction.
  if (!isDragging && (-moved.y > DRAG_DISTANCE || std::abs(moved.x) > DRAG_DISTANCE)) {
    isDragging = true;
    if (!slot.isSelected()) select(slot);
  }
  if (isDragging) slot.dragTo(list.toScreen().inverse()(fingerOnScreen()));
}

void ItemListLayer::releaseSlot(ItemSlot& slot) {
  if (!isDragging) {
    if (!slot.isEmpty()) showButton(slot);
  } else if (Callback use = findUse()) {
    flyIntoTarget(slot, std::move(use));
  } else {
    ignoreInput(0.2f);
    slot.flyHome(0.2f);
  }
  isDragging = isHoldingItem = false;
  heldSlot = nullptr;
}

// The target is asked at the moment of release, but its mix() runs only after the flight. The
// offset has to be cleared before canMix(), so that a target which sets none does not inherit an
// earlier one.
Callback ItemListLayer::findUse() {
  const auto offerTo = [](auto& target) -> Callback {
    if (!target.canMix()) return nullptr;
    return target.tied([&target] { target.mix(); });
  };
  flyInOffset = {};
  return closeUp() != nullptr ? offerTo(*closeUp()) : offerTo(*scene.getCurrentObjectLayer());
}

void ItemListLayer::flyIntoTarget(ItemSlot& slot, Callback use) {
  // A blocker of its own, gone before the use begins: a timer on the shared one could end the block that the use lays.
  Node& blocker = scene.add(createBlocker());
  // The use starts after 0.7 seconds: half a second of flight and a short pause. The slot goes
  // home last, because the flight has shrunk its button to nothing and the slot must be ready for
  // its next item, whether or not the use emptied it.
  slot.button.run(together(moveBy(0.5f, flyInOffset), scaleTo(0.5f, 0)).easeInOut(), delay(0.2f),
                  [&slot, &blocker, use = std::move(use)] {
                    blocker.removeFromParent();
                    use();
                    slot.snapHome();
                  });
}
