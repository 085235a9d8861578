/*
 * Wraps one button of the bar and stores the slot's state in the nodes themselves: the button's
 * tag is the item, and the picture's opacity is the selection. Code that changes either of them
 * changes the slot.
 */
#include "overlays/ItemSlot.h"

#include "core/Constants.h"
#include "core/ItemManager.h"

namespace {

std::string listPictureOf(ItemType type) {
  if (type == ItemType::None) return Constants::ImageFileName::CLEAR;
  const bool isTutorialItem = type >= ItemType::TutorialScrewdriver && type <= ItemType::ScrewdriverHandle;
  std::string name = ItemManager::getInstance().getItemFileName(type);
  // Expects a name ending in a dot and three letters: "cup.png" becomes "cup 2.png", or
  // "cup.jpg.png" for a tutorial item.
  return name.insert(name.size() - 4, isTutorialItem ? ".jpg" : " 2");
}

}  // namespace

// The resting place and scale are read here once, so the button must not have been moved or scaled
// before.
ItemSlot::ItemSlot(Node& button)
    : button(button),
      image(button.child<Image>(Constants::ItemListLayer::IMAGE)),
      underlay(button.child<Image>("underlay")),
      homePosition(button.position()),
      homeScale(button.scale()) {
  button.setCascadesColor(false);
  setSelected(false);
}

void ItemSlot::hold(ItemType type) {
  button.setTag(static_cast<int>(type)).setVisible(!isEmpty());
  setSelected(false);
  loadPicture();
}

void ItemSlot::loadPicture() {
  underlay.setPicture(image.setPicture(listPictureOf(item())).pictureName());
}

// The value 255 is what isSelected() looks for, so a selected picture must stay fully opaque.
void ItemSlot::setSelected(bool selected) {
  button.setColor(selected ? Color::WHITE : Color{128, 128, 128});
  image.setOpacity(selected ? 255 : 64);
}

void ItemSlot::dragTo(Vec2 position) {
  button.setScale(2).setPosition(position).setLocalZ(111);
}

void ItemSlot::flyHome(float seconds) {
  button.setLocalZ(1).run(together(scaleTo(seconds, homeScale), moveTo(seconds, homePosition)).easeInOut());
}

void ItemSlot::snapHome() {
  button.setPosition(homePosition).setScale(homeScale).setLocalZ(1);
}
