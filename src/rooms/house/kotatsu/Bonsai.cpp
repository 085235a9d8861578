/*
 * Leads from one corner to a slide puzzle, a box and the bonsai, where the shears are traded for
 * TapiocaDrink after a blackout.
 */
#include "rooms/house/kotatsu/Bonsai.h"

#include "minigames/GameLayer.h"
#include "rooms/house/kotatsu/BlackBox.h"
#include "rooms/shared/Blackout.h"

using enum ItemType;

void BonsaiView::init() {
  onTap("osechi", [this] { showNextLayer(GameLayer::createWithGameType(GameLayer::GameType::SLIDE_PUZZLE)); });
  onTap("box", opens<BlackBox>());
  onTap("bonsai", opens<Bonsai>());
}

void BonsaiView::loadLayer() {
  node("tapioca").setVisible(!isUsed(Shears));
}

void Bonsai::init() {
  acceptItem(Shears, "touch");
}

void Bonsai::loadLayer() {
  node("item").setVisible(!isUsed(Shears));
}

void Bonsai::mix() {
  holdInput(6.2f);
  node("action").run(fadeIn(1), [this] { blackout(*this, [this] { prune(); }); });
  after(6, [] { trade(Shears, TapiocaDrink); });
}

void Bonsai::prune() {
  // Hidden by hand, because the shears are not used until the trade at 6 seconds and loadLayer
  // would still show the item.
  showWhen({{"action", false}, {"item", false}});
  for (const float seconds : {0.0f, 0.8f, 1.6f}) playEffectAfter(seconds, fileName::SCISSORS);
}
