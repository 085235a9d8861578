/*
 * Runs three close-ups whose parts are layout nodes, shown or hidden by game state and faded in
 * when items combine. Driver and Pistol set their nodes on opening, while Kettle does so on the
 * tap that raises its lid. In each, canMix checks the selected item, and mix uses it up and fades
 * the new part in.
 */
#include "overlays/items/Layered.h"

#include "core/ItemManager.h"
#include "engine/Layout.h"
#include "scenes/TutorialSentence.h"

using enum ItemType;

namespace items {

Kettle::Kettle(ItemType type) : ItemLayer(type), layout(add(engine::loadLayout(LAYER_NAME))) {}

void Kettle::tap() {
  if (layout.child("open").isVisible()) return;
  playEffect(fileName::DOOR_CLOSE_LIGHT);
  layout.child("open").setVisible(true);
  // Water shows at once if the bottle has been used before. Otherwise it stays hidden for mix to
  // fade in.
  layout.child("water").setOpaque(isUsed(WaterBottle));
  layout.child("particle").setVisible(itemType == HotKettle);
}

bool Kettle::canMix() {
  // Requiring the raised lid also means that tap has already set the water node.
  return itemType == EmptyKettle && isSelected(WaterBottle) && layout.child("open").isVisible();
}

void Kettle::mix() {
  combine(EmptyKettle, WaterBottle, FilledKettle);
  playEffectAfter(1, fileName::ITEM_MIX);
  ignoreInput(1);
  layout.child("water").run(fadeIn(1));
}

Driver::Driver(ItemType type) : ItemLayer(type), layout(add(engine::loadLayout(LAYER_NAME))) {
  setPicture("Driver.jpg");
  // At most one of these three nodes shows at first, as each stands for a different type.
  layout.child("screw").setOpaque(type == ScrewdriverShaft);
  layout.child("handle").setOpaque(type == ScrewdriverHandle);
  layout.child("driver").setOpaque(type == TutorialScrewdriver);
}

bool Driver::canMix() {
  // Works one way round only: the handle is open and the shaft is selected.
  return itemType == ScrewdriverHandle && isSelected(ScrewdriverShaft);
}

void Driver::mix() {
  layout.child("driver").run(fadeIn(1));
  // Until the tutorial is done, this yields its own screwdriver type, the one for which the
  // constructor shows the whole driver.
  combine(ScrewdriverShaft, ScrewdriverHandle, isDone(ConditionType::TutorialDone) ? Screwdriver : TutorialScrewdriver);
  playEffect(fileName::ITEM_MIX, 0.7f);
  holdInput(0.5f);
  // Moves the tutorial on only from this very step, so combining at another point leaves its count
  // alone.
  if (TutorialSentence::count == TutorialSentence::CombineItems) {
    TutorialSentence::count = TutorialSentence::UseScrewdriver;
  }
}

bool Pistol::canShoot() {
  return ItemManager::isPistolLoaded();
}

Pistol::Pistol(ItemType type) : ItemLayer(type), layout(add(engine::loadLayout(LAYER_NAME))) {
  setPicture("Pistol.png");
  layout.child("bullet").setOpaque(canShoot());
}

// Only an unloaded pistol reacts, with a click and a short flicker.
void Pistol::tap() {
  if (canShoot()) return;
  ignoreInput(0.2f);
  playEffect(fileName::ON_OFF);
  layout.child("action").run(fadeOut(0.1f), fadeIn(0.1f));
}

bool Pistol::canMix() {
  return !canShoot() && (isSelected(CabinetCork) || isSelected(LiquorCork));
}

// Relies on canMix having found one of the two corks selected, since it removes whatever is
// selected.
void Pistol::mix() {
  removeItem(selectedItem());
  layout.child("bullet").run(fadeIn(1));
  ignoreInput(1);
  playEffect(fileName::ITEM_MIX);
}

}  // namespace items
