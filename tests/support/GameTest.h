#pragma once

#include <gtest/gtest.h>

#include "core/Play.h"
#include "play/Player.h"
#include "scenes/ObjectLayer.h"

/// Progress that a test starts from.
struct Given {
  std::vector<ConditionType> done;
  /// In the bar.
  std::vector<ItemType> holding;
  std::vector<ItemType> used;
};

/// Runs the real game headless. Tests run from the project's root. One fails if the game logs an error, such as a
/// missing picture or sound.
class GameTest : public testing::Test {
 protected:
  void TearDown() override;

  /// A first launch, at the splash. Any earlier game of the same test is dropped.
  void launch(const platform::HeadlessOptions& options = {});
  /// A new game that stands at a hub with this progress.
  void startInGrove(const Given& progress = {}, const platform::HeadlessOptions& options = {});
  void startInHouse(const Given& progress = {}, const platform::HeadlessOptions& options = {});
  /// Kills the game, and returns to the hub with what was saved.
  void killAndResume();

  template <typename Next>
  Next& open() {
    const auto view = Next::create();
    Player::topView()->showNextLayer(view);
    return *view;
  }

  /// Script lines (docs/play-scripts.md), separated by line breaks or semicolons. `include` looks in
  /// tests/walkthroughs; shots go to the build folder's "shots".
  void play(const std::string& lines);
  void wait(float seconds) { game->wait(seconds); }
  /// By a script's path.
  static Node& node(const std::string& path);
  static bool isShown(const std::string& path) { return node(path).isShown() && node(path).opacity() > 0; }
  int timesPlayed(const std::string& effect) const;
  Player& player() { return *finger; }

  std::unique_ptr<HeadlessGame> game;

 private:
  void start(const Given& progress, const platform::HeadlessOptions& options, bool inHouse);

  std::unique_ptr<Player> finger;
};

inline const platform::HeadlessOptions TABLET{.screen = {640, 853}};
inline const platform::HeadlessOptions TALL_PHONE{.screen = {640, 1385}};
