#include "rooms/outdoor/inn/RyokanShojiView.h"

#include "core/DataManager.h"
#include "minigames/GameLayer.h"

void RyokanShojiView::init() {
  onTap("touch", [this] {
    const bool isShut = node("left").x() > 300;
    if (isShut) {
      slideApart();
    } else {
      showNextLayer(GameLayer::createWithGameType(GameLayer::GameType::SUSHI));
    }
  });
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

void RyokanShojiView::slideApart() {
  constexpr float SECONDS = 0.5f;
  constexpr float DISTANCE = 170;
  ignoreInput(SECONDS);
  playEffect(fileName::DRAWER_OPEN, 0.3f);
  node("left").run(moveBy(SECONDS, {-DISTANCE, 0}).easeInOut());
  node("right").run(moveBy(SECONDS, {DISTANCE, 0}).easeInOut());
}
