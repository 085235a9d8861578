/*
 * Takes the bow and the arrow in either order. The first is simply put in place; the second
 * records the shot and, after 2 seconds, starts the blackout in which shoot() runs.
 */
#include "rooms/house/kotatsu/Samurai.h"

#include "rooms/shared/Blackout.h"

using enum ItemType;

void Samurai::init() {
  acceptItem(Bow, "touch", {.use = [this] { arm(Bow, "bow"); }});
  acceptItem(Arrow, "touch", {.use = [this] { arm(Arrow, "arrow"); }});
}

void Samurai::loadLayer() {
  node("bow").setOpaque(isUsed(Bow));
  // With both weapons given, the arrow has already been shot and stays hidden.
  node("arrow").setOpaque(isUsed(Arrow) && !isUsed(Bow));
  showWhen({{"bowMark", !isUsed(Bow)}, {"arrowMark", !isUsed(Arrow)}});
}

void Samurai::arm(ItemType weapon, const std::string& name) {
  // Must be read before removeItem(), or the first weapon would count as the second.
  const bool isSecond = isUsed(Bow) || isUsed(Arrow);
  holdInput(isSecond ? 7 : 1);
  playEffect(fileName::GREATE, 2);
  removeItem(weapon);
  node(name + "Mark").run(fadeOut(1));
  node(name).run(fadeIn(1));
  if (!isSecond) return;
  // Saved now and not in the dark: a player who quit meanwhile would have nothing left to give.
  complete(ConditionType::ArrowShot);
  after(2, [this] { blackout(*this, [this] { shoot(); }); });
}

void Samurai::shoot() {
  playEffect(fileName::KNIFE);
  playEffectAfter(1.5f, fileName::DOWN_MAN);
  node("arrow").setOpaque(false);
}
