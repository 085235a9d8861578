/*
 * Lets either of two hammers break the bottle. What is visible is derived from which hammers have
 * been used, so mix only has to remove the hammer and redraw.
 */
#include "rooms/outdoor/inn/RyokanFusumaRight.h"

#include "engine/Particles.h"

// The bonus stage makes the bottle whole again: with Hammer used and BonusHammer not, this is
// false in the story and true in the bonus stage.
bool RyokanFusumaRight::isBottleWhole() {
  return !isUsed(ItemType::Hammer) || (isBonusStage() && !isUsed(ItemType::BonusHammer));
}

void RyokanFusumaRight::init() {
  node<Particles>("particle").stop();
  for (const ItemType hammer : {ItemType::Hammer, ItemType::BonusHammer}) {
    acceptItem(hammer, "touch", {.otherwise = [this] { knock(); }});
  }
  setItemEvent(ItemType::RiceCakes, "mochi");
  setBonusGameItem(ItemType::BottleCollectible, "god");
}

void RyokanFusumaRight::loadLayer() {
  node("bottle").setOpaque(isBottleWhole());
  showWhen({{"mochi", showsRiceCakes()}, {"god", showsCollectible()}});
}

void RyokanFusumaRight::mix() {
  holdInput(2.2f);
  playEffectAfter(0.5f, fileName::BREAK_VASE);
  node("action").setOpaque(true).run(delay(1.5f), fadeOut(0.5f));
  after(0.5f, [this, hammer = selectedItem()] {
    // Must come before loadLayer, which looks at the used hammers.
    removeItem(hammer);
    loadLayer();
    node<Particles>("particle").restart();
  });
}

void RyokanFusumaRight::knock() {
  if (!isBottleWhole()) return;
  playEffect(fileName::KNOCK);
  Node& target = node("touch");
  // The pause keeps quick taps from piling up knocks.
  target.setTouchEnabled(false).after(0.5f, [&target] { target.setTouchEnabled(true); });
}
