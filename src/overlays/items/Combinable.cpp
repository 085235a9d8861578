/*
 * Lets an item's close-up combine with the selected item by a small table of recipes. Both canMix
 * and mix ask matchingRecipe, and mix hands the recipe it finds to follow, which some items
 * override to add sounds or a picture of the work. One recipe's result can be an ingredient of the
 * next, as the inked inkstone is for the brush.
 */
#include "overlays/items/Combinable.h"

#include <algorithm>

using enum ItemType;

namespace items {

// Either item may be the open one: with the box open the stick must be selected, and the other way
// round. The first match wins, and null means that the two do not combine. The pointer leads into
// `recipes`, so it is good only while this item lives.
const Recipe* Combinable::matchingRecipe() const {
  const auto match = std::ranges::find_if(recipes, [this](const Recipe& recipe) {
    return (itemType == recipe.first && isSelected(recipe.second)) ||
           (itemType == recipe.second && isSelected(recipe.first));
  });
  return match != recipes.end() ? &*match : nullptr;
}

void Combinable::mix() {
  if (const Recipe* recipe = matchingRecipe()) follow(*recipe);
}

void Combinable::follow(const Recipe& recipe) {
  combine(recipe.first, recipe.second, recipe.result);
  changeTexture();
}

void Combinable::showWork(const std::string& picture, ItemType result, Callback done) {
  // Lasts half a second longer than the wait for `done`, so that `done` runs before the player can
  // act again.
  ignoreInput(3);
  run(crossFade(picture), delay(1), crossFade(pictureOf(result)));
  after(2.5f, std::move(done));
}

// The result types need no qualifier, but `ItemType::FishingRod` does: inside this class the bare
// name means the class.
FishingRod::FishingRod(ItemType type) : Combinable(type, {{ItemType::FishingRod, Worm, BaitedRod}}) {}

ShujiSet::ShujiSet(ItemType type)
    : Combinable(type, {{EmptyInkstone, Ink, InkedInkstone}, {InkedInkstone, WhiteBrush, InkedBrush}}) {}

Tapioca::Tapioca(ItemType type) : Combinable(type, {{TapiocaDrink, Straw, DrinkWithStraw}}) {}

Match::Match(ItemType type)
    : Combinable(type, {{MatchStick, MatchBox, ItemType::Match}, {BonusMatchStick, BonusMatchBox, BonusMatch}}) {}

// The picture on show serves as the state: closed, ajar, open. Further taps do nothing, nor do
// taps on a stick.
void Match::tap() {
  constexpr auto AJAR = "MatchBox_open1.png";
  if (pictureName() == pictureOf(MatchBox)) {
    setPicture(AJAR);
    playEffect(fileName::DOOR_CLOSE_LIGHT);
  } else if (pictureName() == AJAR) {
    setPicture("MatchBox_open2.png");
    playEffect(fileName::DRAWER_OPEN, 0.4f);
  }
}

Liquor::Liquor(ItemType type) : Combinable(type, {{LiquorBottle, BonusCorkscrew, LiquorCork}}) {}

// The items are combined only when the work has been shown, 2.5 s later. The callback takes its
// own copy of the recipe, since it runs long after this call has returned.
void Liquor::follow(const Recipe& recipe) {
  playEffectAfter(1, fileName::DHUKUSHI);
  showWork("Liquor_action.png", recipe.result, [this, recipe] {
    playEffect(fileName::ITEM_MIX);
    combine(recipe.first, recipe.second, recipe.result);
  });
}

BabyBottle::BabyBottle(ItemType type)
    : Combinable(
          type, {{ClosedBabyBottle, BottleOpener, OpenBabyBottle}, {OpenBabyBottle, BabyBottleLid, ReadyBabyBottle}}) {}

// Putting the lid on is the plain case. Opening combines the items at once, and only the sound
// waits for the end of the work.
void BabyBottle::follow(const Recipe& recipe) {
  if (recipe.result == ReadyBabyBottle) return Combinable::follow(recipe);
  combine(recipe.first, recipe.second, recipe.result);
  showWork("BabyBottle_action.png", recipe.result, [] { playEffect(fileName::ITEM_MIX); });
}

Bow::Bow(ItemType type)
    : Combinable(type, {{HouseGlue, BrokenArrow, Arrow},
                        {BonusGlue, BonusBrokenArrow, BonusArrow},
                        {BonusBow, BonusArrow, BonusBowWithArrow}}) {}

// Gluing either arrow gets an extra sound; putting the bonus arrow on its bow does not.
void Bow::follow(const Recipe& recipe) {
  if (recipe.result != BonusBowWithArrow) playEffect(fileName::INK);
  Combinable::follow(recipe);
}

}  // namespace items
