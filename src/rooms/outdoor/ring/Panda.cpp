/*
 * Both views pick their pictures by whether the bamboo grass is used, which the trade in `mix`
 * brings about.
 */
#include "rooms/outdoor/ring/Panda.h"

using enum ItemType;

void PandaView::init() {
  onTap("touch", opens<PandaHand>());
}

void PandaView::loadLayer() {
  showWhen({{"obj", isUsed(BambooGrass)}, {"wish", !isUsed(BambooGrass)}});
}

void PandaHand::init() {
  acceptItem(BambooGrass, "touch");
}

void PandaHand::loadLayer() {
  node("sasa").setOpaque(isUsed(BambooGrass));
  node("wish").setOpaque(!isUsed(BambooGrass));
}

void PandaHand::mix() {
  // The trade comes after 1 + 1 = 2 seconds, so input stays held just past it.
  holdInput(2.2f);
  playEffect(fileName::GREATE);
  node("wish").run(fadeOut(1));
  node("sasa").run(fadeIn(1), delay(1), [] { trade(BambooGrass, WhiteBrush); });
}
