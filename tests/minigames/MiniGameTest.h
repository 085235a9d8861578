/*
 * Lets a test open one mini-game inside its GameLayer host and read its state. Both starts set up
 * the grove first and open the host last; the bonus start writes the saved record in between, so
 * that it is in place when the game opens. The open view and the preferences are then read
 * separately.
 */
#pragma once

#include "engine/Preferences.h"
#include "minigames/GameLayer.h"
#include "support/GameTest.h"

/// Opens one of the games in its host.
template <typename Game, GameLayer::GameType TYPE>
class MiniGameTest : public GameTest {
 protected:
  explicit MiniGameTest(const char* recordKey) : recordKey(recordKey) {}

  void startStory(const Given& progress = {}, const platform::HeadlessOptions& options = {}) {
    startInGrove(progress, options);
    openGame();
  }

  void startBonus(int savedRecord, const platform::HeadlessOptions& options = {}) {
    startInGrove({.done = {ConditionType::StoryCleared}}, options);
    engine::preferences().setInt(recordKey, savedRecord);
    openGame();
  }

  void openGame() { Player::topView()->showNextLayer(GameLayer::createWithGameType(TYPE)); }
  static bool isOpen() { return Player::viewName() == "GameLayer"; }
  // The casts are to references, so they throw std::bad_cast when the top view is not the host or
  // holds another game.
  static Game& view() { return dynamic_cast<Game&>(dynamic_cast<GameLayer&>(*Player::topView()).getGameLayer()); }
  int record() const { return engine::preferences().getInt(recordKey); }

 private:
  // Only the pointer is kept, so the key must outlive the test.
  const char* recordKey;
};
