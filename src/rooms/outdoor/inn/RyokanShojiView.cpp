#include "rooms/outdoor/inn/RyokanShojiView.h"

#include "core/DataManager.h"
#include "minigames/GameLayer.h"

void RyokanShojiView::goThrough() {
  showNextLayer(GameLayer::createWithGameType(GameLayer::GameType::SUSHI));
}

void RyokanShojiView::loadLayer() {
  const int record = engine::preferences().getInt(DataManager::SUSHI_GAME);
  // A new record changes the scene at the bar, so the screens shut for the player to find it.
  if (isBonusStage() && lastRecord && *lastRecord < record) {
    for (const char* screen : {"left", "right"}) node(screen).setX(307);
  }
  lastRecord = record;
  showWhen({{"1", !isBonusStage()}, {"2", isBonusStage() && record == 1}, {"3", isBonusStage() && record > 1}});
}
