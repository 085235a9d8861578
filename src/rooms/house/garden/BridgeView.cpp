/*
 * Chooses the view behind the pond and the woman from the game's progress. The choice is made at
 * the tap and not in init, so it follows conditions that change while the bridge is open.
 */
#include "rooms/house/garden/BridgeView.h"

#include "core/DataManager.h"
#include "minigames/GameLayer.h"
#include "rooms/house/garden/BridgePond.h"
#include "rooms/house/garden/Woman.h"

using enum ConditionType;
using enum ItemType;

namespace {

Ptr<ObjectLayer> viewOfPond() {
  // The skating game is here until the ice game is won, and again once the white box is solved. In
  // between, the pond has the clue or the fish.
  if (!isDone(IceGameWon) || isDone(BonusWhiteBoxSolved)) {
    return GameLayer::createWithGameType(GameLayer::GameType::SKATE);
  }
  if (isBonusStage()) return BridgePondLookup::create();
  return BridgePond::create();
}

Ptr<ObjectLayer> viewOfWoman() {
  if (isDone(DollsSolved)) return WomanFront::create();
  return WomanBack::create();
}

bool isStoneAfloat(int number) {
  const int levelsCleared = engine::preferences().getInt(DataManager::SKATE_GAME);
  // With one level cleared, stones 1 and 2 show. Winning the ice game hides them all until the
  // white box is solved.
  return isDone(BonusWhiteBoxSolved) || (!isDone(IceGameWon) && number <= levelsCleared + 1);
}

}  // namespace

void BridgeView::init() {
  onTap("pond", [this] { showNextLayer(viewOfPond()); });
  onTap("darero", [this] { showNextLayer(viewOfWoman()); });
}

void BridgeView::loadLayer() {
  showWhen({
      {"back", !isDone(DollsSolved)},
      {"fish", isDone(IceGameWon) && !isGot(PondFish)},
      {"tapioca", isUsed(DrinkWithStraw)},
      {"stone_1", isStoneAfloat(1)},
      {"stone_2", isStoneAfloat(2)},
      {"stone_3", isStoneAfloat(3)},
  });
}
