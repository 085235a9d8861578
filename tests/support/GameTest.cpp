/*
 * Sets up, drives and drops the headless game that a test plays. A start launches a new game,
 * writes the wanted progress into its managers and only then enters the hub, so the rooms are
 * built from that progress. Script lines and node lookups need a started game. Errors that a game
 * has logged are checked whenever it is dropped, also between two games of one test.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <sstream>

#include "core/Common.h"
#include "core/ItemManager.h"
#include "play/Script.h"
#include "rooms/house/House.h"

void GameTest::TearDown() {
  if (!game) return;
  EXPECT_EQ(game->platform.errors, std::vector<std::string>{});
  game.reset();
}

void GameTest::launch(const platform::HeadlessOptions& options) {
  GameTest::TearDown();
  game = std::make_unique<HeadlessGame>(options);
  finger = std::make_unique<Player>(*game);
}

void GameTest::start(const Given& progress, const platform::HeadlessOptions& options, bool inHouse) {
  launch(options);
  ItemManager& items = ItemManager::getInstance();
  for (const ConditionType condition : progress.done) complete(condition);
  for (const ItemType item : progress.holding) items.getItem(item).obtainItem();
  for (const ItemType item : progress.used) {
    // An item is obtained before it is used, so used items pass through the same steps as in play.
    items.getItem(item).obtainItem();
    items.getItem(item).use();
  }
  game->jumpToHub(inHouse);
  // The bonus stage always starts in the grove.
  if (inHouse && isBonusStage()) open<House>();
}

void GameTest::startInGrove(const Given& progress, const platform::HeadlessOptions& options) {
  start(progress, options, false);
}

void GameTest::startInHouse(const Given& progress, const platform::HeadlessOptions& options) {
  start(progress, options, true);
}

void GameTest::killAndResume() {
  game->restart();
  game->jumpToHub(isInHouse());
}

void GameTest::play(const std::string& lines) {
  // The script reads line by line, so semicolons become line breaks.
  std::istringstream text(Vorn::Common::replaceString(lines, ";", "\n"));
  Script(player(), "tests/walkthroughs", game->platform.options.resourceDirectory + "shots").play(text, "line");
}

Node& GameTest::node(const std::string& path) {
  Node* found = Player::find(path);
  if (found == nullptr) throw PlayError("there is no \"" + path + "\" in " + Player::viewName());
  return *found;
}

int GameTest::timesPlayed(const std::string& effect) const {
  return static_cast<int>(std::ranges::count(game->platform.audio.effects, effect, &platform::PlayedSound::name));
}
