/*
 * Fires the cork pistol at the tengu in two shots, with the hits he has left worked out anew from
 * stored progress on each load. A shot goes from `mix`, which plays the pistol, to `downHP` two
 * seconds later, and the last one on to `knockTenguOut`, which lets the collectible be tapped.
 */
#include "rooms/outdoor/shrine/KagamiMochiView.h"

#include "core/ItemManager.h"
#include "overlays/items/Layered.h"
#include "rooms/outdoor/shrine/OfferBox.h"
#include "rooms/outdoor/shrine/ShrinePictures.h"
#include "rooms/shared/Flight.h"

using enum ConditionType;

namespace {

constexpr int FULL_HIT_POINTS = 2;
constexpr int SCREWS_IN_SIGHT = 2;

bool isCollectibleHere() {
  return isBonusStage() && !isGot(ItemType::TempleCollectible);
}

}  // namespace

void KagamiMochiView::init() {
  DoubleDoors::init();
  hidePetals();
  acceptDrop(ItemType::Pistol, node("touch"), {.when = [this] { return !isShut() && items::Pistol::canShoot(); }});
  hover(node("tengu"), 30);
  setBonusGameItem(ItemType::TempleCollectible, "god");
}

void KagamiMochiView::loadLayer() {
  const bool isTenguHere = isBonusStage() && !isUsed(ItemType::Pistol);
  showWhen({{"god", isCollectibleHere()}, {"tengu", isTenguHere}, {"hp", isTenguHere}});
  OfferBox::showScrews(front(), SCREWS_IN_SIGHT);
  // With the first shot fired and the pistol not yet used up this is 2 - 1 - 0 = 1, a half bar in
  // yellow.
  HP = FULL_HIT_POINTS - (isDone(FirstShotFired) ? 1 : 0) - (isUsed(ItemType::Pistol) ? 1 : 0);
  node("hp/bar").setScale(barLength(), 1).setColor(getColor());
}

void KagamiMochiView::open() {
  DoubleDoors::open();
  node("god").setTouchEnabled(isUsed(ItemType::Pistol));
}

void KagamiMochiView::goThrough() {
  // While the collectible is still here, a tap must not lead past it to the offering.
  if (!tryMix() && !isCollectibleHere()) showNextLayer(KagamiMochi::create());
}

void KagamiMochiView::mix() {
  // HP drops only later, in `downHP`, so 1 here means that this shot is the last.
  const bool isLastShot = HP == 1;
  // The first shot ends with the bar at 2 + 1 + 1 = 4 seconds, the last with the tengu's flight at
  // 2 + 3 + 1 = 6.
  holdInput(isLastShot ? 6 : 4);
  playEffectAfter(1.5f, fileName::CRACKER);
  node("pistol").run(fadeIn(1), delay(1), fadeOut(1));
  node("bullet").run(fadeIn(1), delay(0.5f), scaleTo(0.5f, 0.63f), fadeOut(0.2f), scaleTo(0, 1));
  if (isLastShot) removeItem(ItemType::Pistol);
  complete(FirstShotFired);
  // The pistol in the bar has lost its cork.
  ItemManager::getInstance().loadTexture();
  after(2, [this] { downHP(); });
}

void KagamiMochiView::downHP() {
  --HP;
  node("hp/bar").run(delay(1), together(scaleTo(1, barLength(), 1), tintTo(1, getColor())));
  node("tengu").run(delay(0.5f), repeat(5, fadeOut(0), delay(0.1f), fadeIn(0), delay(0.1f)));
  if (HP == 0) after(3, [this] { knockTenguOut(); });
}

void KagamiMochiView::knockTenguOut() {
  playEffect(fileName::JUMP, 0.2f);
  node("tengu").stopActions().run(together(rotateTo(1, 720), moveTo(1, {750, 750})));
  node("god").setTouchEnabled(true);
  node("hp").setVisible(false);
}

float KagamiMochiView::barLength() const {
  return static_cast<float>(HP) / FULL_HIT_POINTS;
}

Color KagamiMochiView::getColor() const {
  constexpr Color GREEN{0, 255, 0};
  constexpr Color YELLOW{255, 255, 0};
  return HP > 1 ? GREEN : YELLOW;
}
