/*
 * Builds the picture in an item's close-up and gives the interactive items their shared steps. A
 * tap goes to mix() or tap(), depending on what canMix() answers at that moment. A combination
 * first changes the bar and the type, and the picture follows in a separate step.
 */
#include "overlays/ItemLayer.h"

#include "core/ItemManager.h"
#include "overlays/items/Combinable.h"
#include "overlays/items/Layered.h"
#include "overlays/items/Tappable.h"

Ptr<ItemLayer> ItemLayer::createItem(ItemType type) {
  // Items that turn into one another or belong together share a class, which is told by the type
  // which of them it starts as. An item without a case gets the plain picture, which ignores taps.
  switch (type) {
    using enum ItemType;
    case WhiteBrush:
    case Ink:
    case EmptyInkstone:
    case InkedInkstone:
      return std::make_shared<items::ShujiSet>(type);
    case MatchStick:
    case MatchBox:
    case BonusMatchStick:
    case BonusMatchBox:
      return std::make_shared<items::Match>(type);
    case Banana:
    case PeeledBanana:
      return std::make_shared<items::Banana>(type);
    case FilledKettle:
    case HotKettle:
    case EmptyKettle:
      return std::make_shared<items::Kettle>(type);
    case BottleOpener:
    case ClosedBabyBottle:
    case OpenBabyBottle:
    case BabyBottleLid:
      return std::make_shared<items::BabyBottle>(type);
    case FishingRod:
    case Worm:
      return std::make_shared<items::FishingRod>(type);
    case Bow:
    case BrokenArrow:
    case Arrow:
    case BonusBow:
    case BonusBrokenArrow:
    case BonusArrow:
      return std::make_shared<items::Bow>(type);
    case TapiocaDrink:
    case Straw:
      return std::make_shared<items::Tapioca>(type);
    case Phone:
      return std::make_shared<items::Phone>(type);
    case BonusCorkscrew:
    case LiquorBottle:
      return std::make_shared<items::Liquor>(type);
    case Pistol:
      return std::make_shared<items::Pistol>(type);
    case TutorialScrewdriver:
    case ScrewdriverShaft:
    case ScrewdriverHandle:
      return std::make_shared<items::Driver>(type);
    default:
      return std::make_shared<ItemLayer>(type);
  }
}

ItemLayer::ItemLayer(ItemType type) : itemType(type) {
  setSizedByPicture(true).setPicture(pictureOf(type)).setAnchor({0.5f, 0.5f}).setName("item");
  setTouchEnabled(true).onTap([this] { canMix() ? mix() : tap(); });
}

std::string ItemLayer::pictureOf(ItemType type) {
  return ItemManager::getInstance().getItemFileName(type);
}

// The swap falls between the two fades, at half a second, when the picture is fully transparent.
Action ItemLayer::crossFade(const std::string& picture) {
  return sequence(
      fadeOut(0.5f), [this, picture] { setPicture(picture); }, fadeIn(0.5f));
}

// The picture is looked up from the type at the time of the call, so combine() has to come first.
// The sound's delay puts it at the moment of the swap.
void ItemLayer::changeTexture() {
  blockTouches(1);
  playEffectAfter(0.5f, fileName::ITEM_MIX);
  run(crossFade(pictureOf(itemType)));
}

// Changes the type but not the picture, which stays until changeTexture() runs.
void ItemLayer::combine(ItemType first, ItemType second, ItemType result) {
  removeItem(first);
  trade(second, result);
  itemType = result;
}
