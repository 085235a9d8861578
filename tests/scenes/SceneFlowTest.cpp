// A scene that leads nowhere, to the wrong place, or on before it should.
#include "core/Animator.h"
#include "core/DataManager.h"
#include "core/ItemManager.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "overlays/MemoManager.h"
#include "support/GameTest.h"

using engine::Language;
using enum ConditionType;

namespace {

class SceneFlowTest : public GameTest {
 protected:
  static SceneType scene() { return SceneManager::getInstance().getSceneType(); }
  static void switchTo(SceneType type) { SceneManager::getInstance().sceneWithFade(type); }

  /// Empty while the title shows the layout's own logo.
  static std::string loadedLogo() {
    const std::string& name = dynamic_cast<Image&>(node("/name")).pictureName();
    return name.starts_with("title") ? name : "";
  }

  // Looks through the stage's draw commands, so it tells what is really painted and not merely
  // whether a movie was started.
  static bool isMovieOnScreen() {
    return std::ranges::any_of(engine::stage().draw(),
                               [](const auto& drawn) { return std::holds_alternative<engine::DrawMovie>(drawn); });
  }

  long hostCalls(const std::string& method) const {
    return std::ranges::count(game->platform.hostCalls, method, &platform::HostCall::method);
  }

  // The file goes in after the launch, because its path comes from the running engine's device.
  void launchWithTitleMovie() {
    launch();
    engine::fileSystem().write(engine::device().writableDirectory() + Animator::TITLE_MOVIE, "movie");
  }
};

TEST_F(SceneFlowTest, TheSplashWaitsForTheConsentStep) {
  launch();
  DataManager::getInstance().isFinishPersonalized = false;
  // However long the wait, the splash must stay. Once consent is finished it needs between 1.1 and
  // 1.3 seconds more.
  wait(30);
  game->application().nativeMethods().finishPersonalized();
  wait(1.1f);
  EXPECT_EQ(scene(), SceneType::SPLASH);
  wait(0.2f);
  EXPECT_EQ(scene(), SceneType::TITLE);
}

TEST_F(SceneFlowTest, AFirstLaunchReachesTheTitleInItsOwnLanguage) {
  struct Case {
    Language device;
    std::string atTheSplash;
    std::string logo;
  };
  // Arabic falls back to the English logo, and Japanese keeps the layout's own, so nothing is
  // loaded. Chinese is asked about its script at the splash: Yes gives the simplified logo, No the
  // traditional one.
  for (const auto& [device, atTheSplash, logo] : {Case{Language::Arabic, "", "titleEnglish.png"},
                                                  {Language::Japanese, "", ""},
                                                  {Language::Korean, "", "titleKorean.png"},
                                                  {Language::Chinese, "tap /Yes", "titleSimplified.png"},
                                                  {Language::Chinese, "tap /No", "titleTraditional.png"}}) {
    launch({.language = device});
    play(atTheSplash + "; expect shown /start");
    EXPECT_EQ(loadedLogo(), logo);
    EXPECT_EQ(DataManager::getInstance().isShowLineAt(), device != Language::Arabic) << logo;
    // Neither the script picker nor the invitation comes a second time.
    play("restart; include resume.play");
  }
}

TEST_F(SceneFlowTest, TheTitleTakesItsTapOnlyOnceItIsRevealed) {
  launch();
  // The tap at 7 seconds must be lost rather than stored, so 5 seconds later the title still
  // stands. The next tap starts the game between 1.9 and 2.1 seconds after it.
  play("expect scene title; wait 7; tap 320 600; wait 5; expect not scene game");
  play("expect not shown /challenge /titleChange /obj; tap 320 600; wait 1.9; expect not scene game; wait 0.2");
  EXPECT_EQ(scene(), SceneType::GAME);
}

TEST_F(SceneFlowTest, TheTitleMovieRunsToItsEndUnlessTheHostStopsIt) {
  launchWithTitleMovie();
  play("expect shown /start; tap /fade; wait 29; expect not scene game");
  EXPECT_TRUE(isMovieOnScreen());
  // The host's view isn't created on the first run of the movie, only on the second, after the
  // restart.
  EXPECT_EQ(hostCalls("createView"), 0);
  play("expect scene game; tap /No; expect view Opening; restart; expect shown /start; tap /fade; wait 2");
  EXPECT_EQ(hostCalls("createView"), 1);

  game->application().nativeMethods().stopVideo();
  EXPECT_FALSE(isMovieOnScreen());
  wait(0.2f);
  ASSERT_EQ(scene(), SceneType::GAME);
  // Held weakly, so the test can see whether the scene was replaced. Neither a second stop nor the
  // stopped movie's own end, which would have fallen within the 35 seconds, may start the game
  // scene again.
  const auto gameScene = Node::weak(currentScene());
  game->application().nativeMethods().stopVideo();
  wait(35);
  EXPECT_FALSE(gameScene.expired());
}

TEST_F(SceneFlowTest, NoMoviePlaysWithTheMusicOff) {
  launchWithTitleMovie();
  DataManager::getInstance().saveBgmVolume(0);
  // With a movie the scene would still be the title after this time; with the music off, the game
  // starts as it does without one.
  play("expect shown /start; tap /fade; wait 2.1");
  EXPECT_EQ(scene(), SceneType::GAME);
}

TEST_F(SceneFlowTest, TheGroveOpeningShowsItsPanelsInTurnWithoutTheBars) {
  launch();
  // Starts away from 0 to make a reset visible: the opening of the grove must clear it, while the
  // house opening below keeps it.
  engine::preferences().setInt(DataManager::FROG_GAME, 7);
  play("include resume.play; tap /No; expect view Opening; wait 4; expect shown 1; expect not shown 2 3 /header");
  play("wait 5; expect not shown 1 3 /header; wait 5.5; expect not shown 1 2 /header; expect shown 3");
  EXPECT_EQ(engine::preferences().getInt(DataManager::FROG_GAME), 0);
  play("expect not done GroveOpeningSeen; expect view Takeyabu");
  EXPECT_TRUE(game->platform.audio.music.empty());
}

TEST_F(SceneFlowTest, TheHouseOpeningHandsOverOneMatchWhetherWatchedOrSkipped) {
  for (const std::string choice : {"wait 15", "tap skip"}) {
    startInGrove();
    engine::preferences().setInt(DataManager::FROG_GAME, 7);
    DataManager::getInstance().saveLocation(DataManager::HOUSE);
    switchTo(SceneType::GAME);
    play("expect view OpeningDuskmere; wait 3; " + choice + "; expect not shown /header");
    // Notes stay off while the opening runs and must be allowed again once the house is reached,
    // by either way.
    EXPECT_FALSE(MemoManager::canShowMemo);
    play("expect done HouseOpeningSeen; wait 30; expect view House; expect shown @HouseMatch; face right");
    EXPECT_EQ(ItemManager::getInstance().getCurrentItemCount(), 1);
    EXPECT_EQ(engine::preferences().getInt(DataManager::FROG_GAME), 7);
    EXPECT_TRUE(MemoManager::canShowMemo);
  }
}

TEST_F(SceneFlowTest, TheClearIsSavedAtOnceAndLeadsToADecoratedTitle) {
  startInHouse();
  switchTo(SceneType::CLEAR);
  // The tap at 11 seconds is too early and must have no effect.
  play("wait 11; tap 320 260; wait 0.5; expect not shown /Yes");
  EXPECT_EQ(game->platform.audio.music.back().name, fileName::BGM_STAGE_CLEAR);
  play("include clear-scene.play; expect shown /challenge /titleChange /obj");
  EXPECT_EQ(hostCalls("showReviewAlart"), 1);
  EXPECT_FALSE(game->platform.audio.isMusicPlaying());
  play("restart; include resume.play; expect view Takeyabu");
}

TEST_F(SceneFlowTest, WithEveryCandyFoundThereIsNoNoticeAndTheHuntStartsAgain) {
  startInGrove({.done = {StoryCleared}});
  using enum ItemType;
  // With all seven candies found the clear scene skips its notice, and they are taken away so that
  // the hunt can start over.
  for (const auto candy : {PurpleDoorCollectible, OldManCollectible, TempleCollectible, InnDoorCollectible,
                           BottleCollectible, FutonCollectible, HelicopterCollectible}) {
    ItemManager::getInstance().getItem(candy).obtainItem();
  }
  switchTo(SceneType::CLEAR);
  play("wait 13.1; expect not got PurpleDoorCollectible");
  EXPECT_EQ(node("/clear_back").position(), (Vec2{-225, 11.5f}));
  play("tap /sentence; expect not shown /Yes; expect shown /sentence/home; tap /sentence; expect scene title");
}

}  // namespace
