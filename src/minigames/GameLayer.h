#pragma once

#include "scenes/ObjectLayer.h"

/// The view that a room opens to run a mini-game. The game is its child, and is never on the stack itself.
class GameLayer : public View<GameLayer> {
 public:
  enum class GameType { SKATE, SLIDE_PUZZLE, SHOGI, FROG, SUSHI };

  static constexpr auto LAYER_NAME = "GameLayer.csb";

  static Ptr<GameLayer> createWithGameType(GameType type) { return create(type); }
  explicit GameLayer(GameType type) : gameType(type) {}

  ObjectLayer& getGameLayer() const { return *game; }

  void touch(Vec2 point) override;
  void touchMoved(Vec2 point) override { game->touchMoved(point); }
  void touchEnded(Vec2 point) override { game->touchEnded(point); }
  void onContactBegin(const engine::Contact& contact) override { game->onContactBegin(contact); }
  bool canShowHint() override { return game->canShowHint(); }
  void incentive() override { game->incentive(); }
  bool allowsMemoPad() const override { return game->allowsMemoPad(); }
  bool canMix() override { return game->canMix(); }
  void mix() override { game->mix(); }
  void close(const Callback& completion) override;

 private:
  void init() override;
  Ptr<ObjectLayer> createGame() const;

  GameType gameType;
  ObjectLayer* game = nullptr;
};
