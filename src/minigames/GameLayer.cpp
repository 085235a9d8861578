/*
 * Hosts one mini-game as a child and keeps its shared sprite sheet loaded from opening to closing.
 * The game type picks the child, and touches reach it only through this view.
 */
#include "minigames/GameLayer.h"

#include "engine/Assets.h"
#include "minigames/frog/FrogGame.h"
#include "minigames/shogi/ShogiGame.h"
#include "minigames/skate/SkateGame.h"
#include "minigames/slide/SlidePuzzle.h"
#include "minigames/sushi/SushiGame.h"

namespace {
constexpr auto SPRITE_SHEET = "GameSpriteSheet.plist";
}

void GameLayer::init() {
  letterboxName.clear();
  engine::assets().loadSheet(SPRITE_SHEET);
  // The child list owns the game; this pointer only refers to it.
  game = &add(createGame());
}

Ptr<ObjectLayer> GameLayer::createGame() const {
  switch (gameType) {
    case GameType::SKATE:
      return SkateGame::create();
    case GameType::SLIDE_PUZZLE:
      return SlidePuzzle::create();
    case GameType::SHOGI:
      return ShogiGame::create();
    case GameType::FROG:
      return FrogGame::create();
    case GameType::SUSHI:
      break;
  }
  return SushiGame::create();
}

void GameLayer::touch(Vec2 point) {
  // Only the start of a touch is limited to the room's height. Later moves and the end are passed
  // on unchecked.
  if (point.y > ROOM_ORIGIN.y && point.y < ROOM_ORIGIN.y + size().height) game->touch(point);
}

void GameLayer::close(const Callback& completion) {
  game->setOpacity(0);
  ObjectLayer::close(completion);
  engine::assets().unloadSheet(SPRITE_SHEET);
}
