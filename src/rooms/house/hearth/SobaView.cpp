/*
 * Lets the chopsticks empty a bowl and uncover the card in it. mix uses them up and starts a
 * blackout, in which slurp calls loadLayer to swap the soba for the card. takeCard then records
 * the find and moves on to HanafudaView.
 */
#include "rooms/house/hearth/SobaView.h"

#include "rooms/house/back/HanafudaView.h"
#include "rooms/shared/Blackout.h"

using enum ConditionType;
using enum ItemType;

void SobaView::init() {
  // While the soba is still there this does nothing; once it is eaten, it opens the empty bowl.
  const auto lookIntoBowl = [this] {
    if (!node("soba").isVisible()) showNextLayer(SobaBowl::create());
  };
  acceptItem(Chopsticks, "touch", {.otherwise = lookIntoBowl});
  onTap("item", [this] { takeCard(); });
}

void SobaView::loadLayer() {
  showWhen({{"item", isUsed(Chopsticks) && !isDone(SobaCardFound)}, {"soba", !isUsed(Chopsticks)}});
}

void SobaView::mix() {
  removeItem(Chopsticks);
  holdInput(6.5f);
  playEffect(fileName::GREATE);
  node("action").run(fadeIn(1), delay(0.5f), [this] { blackout(*this, [this] { slurp(); }); });
}

void SobaView::slurp() {
  playEffect(fileName::RAMEN);
  playEffectAfter(1.5f, fileName::RAMEN);
  node("action").setOpaque(false);
  loadLayer();
}

void SobaView::takeCard() {
  complete(SobaCardFound);
  // Long enough for the card table to show the card arriving and to close again.
  holdInput(10);
  node("item").run(fadeOut(0.5f), delay(1), [this] { behindCurtain(opens<HanafudaView>()); });
}
