/*
 * Moves the hook over the fire between its states: bare, empty kettle, filled kettle and boiling
 * kettle. The state is not stored in one place but worked out from KettleFlg and the items used
 * and got, which isHanging and isBoiling combine. Both loadLayer and tapHook go by these, as do
 * the other hearth views.
 */
#include "rooms/house/hearth/IroriKettle.h"

#include "engine/Particles.h"

using enum ItemType;

namespace {

// The filled kettle stays used for good once it is hung, so it counts as hanging only until the
// hot one is got.
bool holdsWater() {
  return isUsed(FilledKettle) && !isGot(HotKettle);
}

}  // namespace

bool IroriKettle::isHanging() {
  return KettleFlg || holdsWater();
}

bool IroriKettle::isBoiling() {
  return holdsWater() && isUsed(HouseMatch);
}

void IroriKettle::init() {
  Node& hook = node("touch");
  node<Particles>("match/fire").stop();
  acceptDrop(HouseMatch, hook, {.use = [this] { matchAction(); }});
  acceptDrop(EmptyKettle, hook, {.use = [this] { hangEmptyKettle(); }});
  acceptDrop(FilledKettle, hook, {.use = [this] { hangFilledKettle(); }});
  onTap("touch", [this] { tapHook(); });
}

void IroriKettle::loadLayer() {
  const bool isLit = isUsed(HouseMatch);
  node("cabinet_locks").setVisible(!isBonusStage());
  node("kettle").setOpaque(isHanging());
  node("flames").setOpaque(isLit);
  node<Particles>("fire").restartOrStop(isLit);
  node<Particles>("steam").restartOrStop(isBoiling());
  if (isLit) bonfire();
}

void IroriKettle::tapHook() {
  if (isBoiling()) {
    takeHotKettle();
  } else if (KettleFlg) {
    takeEmptyKettle();
  } else {
    // Reached with a bare hook, but also with a filled kettle while there is no fire.
    tryMix();
  }
}

void IroriKettle::hangEmptyKettle() {
  // The empty kettle is hidden, not removed, so that takeEmptyKettle can show it again.
  ItemManager::getInstance().setVisible(EmptyKettle, false);
  holdInput(1);
  KettleFlg = true;
  node("kettle").run(fadeIn(1));
}

void IroriKettle::takeEmptyKettle() {
  ignoreInput(0.2f);
  KettleFlg = false;
  node("kettle").run(fadeOut(0.2f), [] {
    playEffect(fileName::ITEM_GET);
    ItemManager::getInstance().showItemViewLayer(EmptyKettle);
    ItemManager::getInstance().setVisible(EmptyKettle, true);
  });
}

void IroriKettle::hangFilledKettle() {
  // Has to come before isBoiling is asked, which looks for the used kettle: input is then held for
  // 3 seconds over a fire and 1 without.
  removeItem(FilledKettle);
  holdInput(isBoiling() ? 3 : 1);
  node("kettle").run(fadeIn(1));
  if (isBoiling()) after(2, [this] { steam(); });
}

void IroriKettle::takeHotKettle() {
  node<Particles>("steam").stop();
  node("kettle").run(fadeOut(0.2f), [] {
    addItem(HotKettle);
    KettleFlg = false;
  });
}

// The match is in place after 1 + 0.5 + 1 = 2.5 seconds, the fire catches at 3.5 and the match is
// gone at 4. With water on the hook the steam follows at 5, so input is held for 7 seconds instead
// of 4.
void IroriKettle::matchAction() {
  removeItem(HouseMatch);
  holdInput(isBoiling() ? 7 : 4);
  node("match").run(fadeIn(1), delay(0.5f), scaleTo(1, 0.68f).easeInOut(), delay(0.5f), fadeOut(1));
  after(1, [this] { node<Particles>("match/fire").restart(); });
  after(3.5f, [this] { catchFire(); });
  if (!isBoiling()) return;
  after(5, [this] {
    steam();
    playEffect(fileName::POT);
  });
}

void IroriKettle::catchFire() {
  node<Particles>("match/fire").stop();
  node<Particles>("fire").restart();
  node("flames").run(fadeIn(0.4f));
  bonfire();
  if (isUsed(PondFish)) playEffectAfter(2, fileName::CAT);
}

void IroriKettle::bonfire() {
  const auto crackle = [] { playEffect(fileName::BONFIRE); };
  crackle();
  every(1, crackle);
}

void IroriKettle::steam() {
  playEffect(fileName::POT);
  node<Particles>("steam").restart();
}
