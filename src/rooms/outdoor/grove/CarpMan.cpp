/*
 * Accepts glue and a broken sword on one touch area and lets mix() tell three cases apart. Glue is
 * applied at once, a sword after the glue cuts the bamboo, and a sword without it falls. A dropped
 * sword is not removed from the items, so it can be tried again.
 */
#include "rooms/outdoor/grove/CarpMan.h"

#include "scenes/GameScene.h"

using enum ItemType;

void CarpMan::init() {
  for (const ItemType item : {Glue, BrokenSword}) acceptItem(item, "touch", {.otherwise = opens<CarpManMouth>()});
  setItemEvent(BambooGrass, "leaf");
}

void CarpMan::loadLayer() {
  const bool isCut = isUsed(BrokenSword);
  showWhen({{"dango", !isBonusStage()}, {"leaf", isCut && !isGot(BambooGrass)}, {"bamboo", !isCut}});
  node("sword").setOpaque(isCut);
  node("bond").setOpaque(isUsed(Glue) && !isBonusStage());
}

void CarpMan::mix() {
  if (isSelected(Glue)) {
    applyGlue();
  } else if (isUsed(Glue)) {
    cutBamboo();
  } else {
    dropSword();
  }
}

void CarpMan::applyGlue() {
  removeItem(Glue);
  playEffect(fileName::INK);
  holdInput(1);
  node("bond").run(fadeIn(1));
}

void CarpMan::dropSword() {
  constexpr float FALL_HEIGHT = 400;
  holdInput(2.5f);
  playEffectAfter(2.5f, fileName::FALL);
  Node& sword = node("sword");
  sword.run(fadeIn(1), delay(0.5f), together(moveBy(1, {0, -FALL_HEIGHT}), rotateTo(1, -25)), fadeOut(1),
            [&sword] { sword.setRotation(0).setY(sword.y() + FALL_HEIGHT); });
}

void CarpMan::cutBamboo() {
  removeItem(BrokenSword);
  holdInput(8);
  node("sword").run(fadeIn(1));
  const auto strike = [this] {
    playEffect(fileName::WITCH_ACTION);
    showWhen({{"leaf", true}, {"bamboo", false}});
  };
  Node& curtain = GameScene::current()->curtain();
  // The screen is black after 3 seconds, when the bamboo is swapped for the leaf. The whole run of
  // 2 + 1 + 4 + 1 seconds matches the hold on input.
  curtain.setColor(Color::BLACK).run(delay(2), fadeIn(1).easeInOut(), tied(strike), delay(4), fadeOut(1).easeInOut());
}
