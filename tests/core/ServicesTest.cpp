// Input that stays blocked, the wrong music, the wrong language, an archive that writes where it should not.
#include <gmock/gmock.h>
#include <zip.h>

#include <filesystem>

#include "core/DataManager.h"
#include "core/DownloadManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "core/TextureManager.h"
#include "engine/Engine.h"
#include "support/GameTest.h"

using engine::Language;
using testing::Contains;
using testing::ElementsAre;

namespace {

using ServicesTest = GameTest;

/// Each file holds its own name.
std::string zipOf(const std::vector<std::string>& names) {
  // The process id keeps test programs that run at the same time from overwriting each other's
  // archive.
  const std::string path = testing::TempDir() + "archive-" + std::to_string(getpid()) + ".zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const std::string& name : names) {
    // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
    // names must live until then.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, name.data(), name.size(), 0), 0);
  }
  zip_close(archive);
  std::string bytes = *engine::fileSystem().read(path);
  std::filesystem::remove(path);
  return bytes;
}

TEST_F(ServicesTest, SharedBlocksEndWithTheEarliestAndOwnBlocksLast) {
  startInGrove();
  const auto secondsBlocked = [this] {
    // Counts steps of a sixtieth of a second until input is free, so 120 steps give exactly 2. If
    // a block never ended, neither would this loop.
    int steps = 0;
    for (; Player::isInputBlocked(); ++steps) game->step();
    return steps / 60.0;
  };
  // These two share one block, and the shorter one ends it for both.
  ignoreInput(3);
  ignoreInput(2);
  EXPECT_EQ(secondsBlocked(), 2);
  // This block is separate from the shared one, so the end after 1 second doesn't lift it and the
  // full 3 remain.
  blockTouches(3);
  ignoreInput(1);
  EXPECT_EQ(secondsBlocked(), 3);

  // Started without an end, in the scene that is about to leave. If it still counted after the
  // change, the loop above would never finish.
  GameManager::getInstance().beginIgnoringInteractionEvents();
  SceneManager::getInstance().sceneWithFade(SceneType::GAME, 1);
  ignoreInput(2);
  EXPECT_EQ(secondsBlocked(), 2) << "the blocker of the scene that is leaving does not count";
}

TEST_F(ServicesTest, TheCurtainHidesTheChangeAndTheButtons) {
  startInGrove();
  bool changed = false;
  SceneManager::getInstance().fade([&changed] { changed = true; });
  // The buttons are gone before the change happens. It comes between 1.4 and 1.5 seconds, and 1.5
  // seconds later the curtain has to be fully open again.
  play("wait 1.4; expect not shown /footer");
  EXPECT_FALSE(changed);
  wait(0.1f);
  EXPECT_TRUE(changed && Player::isInputBlocked());
  wait(1.5f);
  EXPECT_TRUE(isShown("/footer") && !Player::isInputBlocked());
}

TEST_F(ServicesTest, ACurtainLeavesButtonsThatWereHiddenBeforeItHidden) {
  startInGrove();
  // Hidden before the curtain falls, so its end must bring back the earlier state and not simply
  // show the buttons.
  GameManager::getInstance().hiddenButtons();
  SceneManager::getInstance().fade([] {});
  // Longer than the 3 seconds after which the test above finds the curtain gone.
  wait(3.5f);
  EXPECT_FALSE(isShown("/footer"));
}

TEST_F(ServicesTest, TheBarIsLeftAloneOnceTheGameSceneIsLeaving) {
  startInGrove({.holding = {ItemType::Ink}});
  SceneManager::getInstance().sceneWithFade(SceneType::TITLE);
  // The trade comes while the scene is already changing, so neither half may happen: the ink isn't
  // used up and no carrot is gained.
  trade(ItemType::Ink, ItemType::Carrot);
  EXPECT_FALSE(isUsed(ItemType::Ink) || isGot(ItemType::Carrot));
  EXPECT_EQ(ItemManager::getInstance().getCurrentItemCount(), 0);
}

TEST_F(ServicesTest, MusicFollowsThePlaceAndTheSettings) {
  startInHouse();
  SoundManager& sound = SoundManager::getInstance();
  auto& audio = game->platform.audio;
  sound.play(fileName::OPENING, 1);
  // The house's own track has to be the only entry, at 0.3 and not at the volume of 1 that was
  // asked for.
  EXPECT_THAT(audio.music, ElementsAre(platform::PlayedSound{"bgm_game2.mp3", 0.3f, true}));

  sound.stopMusic(1);
  // The music fades over the second it was given: still playing at 0.75, and over by the time the
  // next track is asked for.
  wait(0.75f);
  EXPECT_TRUE(audio.isMusicPlaying());
  wait(0.25f);
  DataManager::getInstance().saveBgmVolume(0);
  sound.play(fileName::DRUM_ROLL_START, 0.7f);
  // The saved volume of 0 wins over the 0.7 in the call.
  EXPECT_EQ(audio.music.back(), (platform::PlayedSound{"drum-roll1.mp3", 0, false}));

  // The effect is ordered while sound is still on and falls due after the volume has been set to
  // 0, so the setting must be read when it plays.
  playEffectAfter(1, fileName::CORRECT);
  DataManager::getInstance().saveSeVolume(0);
  wait(2);
  EXPECT_EQ(timesPlayed(fileName::CORRECT), 0);
}

TEST_F(ServicesTest, TheBackgroundStopsTimeAndMusicAndSaves) {
  startInGrove();
  // Two touches, which the restart at the end has to find in storage.
  play("tap 320 200; tap 320 200");
  ignoreInput(1);
  game->application().enterBackground();
  // Twice as long as the block. It must still hold on return, because its time doesn't run in the
  // background.
  wait(2);
  EXPECT_FALSE(game->platform.audio.isMusicPlaying());
  game->application().enterForeground();
  EXPECT_TRUE(game->platform.audio.isMusicPlaying() && Player::isInputBlocked());
  // Nothing here saves explicitly after the taps, so going to the background must have done it.
  game->restart();
  EXPECT_EQ(DataManager::getInstance().getTouchCount(), 2);
}

TEST_F(ServicesTest, NoReminderIsLeftOnceTheStoryIsCleared) {
  startInGrove({.done = {ConditionType::StoryCleared}});
  // Drops the calls made during the launch, so that the list below holds only what entering the
  // background causes.
  game->platform.hostCalls.clear();
  game->application().enterBackground();
  EXPECT_THAT(game->platform.hostCalls, ElementsAre(platform::HostCall{"deletePush", {1}}));
}

TEST_F(ServicesTest, TheSheetsOfThePlayersAreaArePreloaded) {
  // Preloading happens at launch, so the game is restarted in the saved place and given a second
  // to load before the sheets are counted.
  const auto loadedAfterRestart = [this] {
    game->restart();
    wait(1);
    return TextureManager::getInstance().getLoadCount();
  };
  startInGrove();
  EXPECT_EQ(loadedAfterRestart(), 7);
  startInHouse();
  EXPECT_EQ(loadedAfterRestart(), 8);
  // The same place as before, but a cleared story calls for more sheets, 15 instead of 8.
  startInHouse({.done = {ConditionType::StoryCleared}});
  EXPECT_EQ(loadedAfterRestart(), 15);
}

TEST_F(ServicesTest, ALanguageIsSpokenOnceItsFontHasArrived) {
  struct Case {
    Language device;
    std::string script, key, font;
  };
  for (const auto& [device, script, key, font] :
       std::vector<Case>{{Language::Korean, "", "Korean", "NanumBarunGothic.ttf"},
                         {Language::Chinese, "Simplified", "Simplified", "ZCOOLQingKeHuangYou-Regular.ttf"},
                         {Language::Chinese, "Traditional", "Traditional", "wt011.ttf"},
                         {Language::Chinese, "", "English", "mgenplus-1c-regular.ttf"},
                         {Language::Arabic, "", "English", "mgenplus-1c-regular.ttf"}}) {
    launch({.language = device});
    // Chinese has two scripts with a font each, and this preference says which one to use.
    engine::preferences().setString("Language", script);
    // Until the font is there, the game speaks English. The single step below lets the download
    // arrive.
    EXPECT_EQ(SentenceManager::getInstance().getKey(), "English");
    game->step();
    EXPECT_EQ(SentenceManager::getInstance().getKey(), key);
    EXPECT_THAT(SentenceManager::getInstance().getFontName(), testing::EndsWith(font));
    // Clearing the list first means that a request seen after the restart would be a second
    // download of a font already stored.
    game->platform.network.requests.clear();
    game->restart();
    EXPECT_THAT(game->platform.network.requests, testing::IsEmpty());
  }
}

TEST_F(ServicesTest, OnlyTheFontsOfTheDevicesLanguageAreFetched) {
  struct Case {
    Language device;
    std::vector<std::string> archives;
  };
  for (const auto& [device, archives] : std::vector<Case>{{Language::Japanese, {}},
                                                          {Language::English, {}},
                                                          {Language::Korean, {"font_korean.zip"}},
                                                          {Language::Chinese, {"font.zip"}}}) {
    launch({.language = device});
    std::vector<std::string> fetched;
    for (const std::string& address : game->platform.network.requests) {
      // Keeps what follows the last slash, so an address ending in /fonts/font.zip becomes
      // font.zip. Without a slash, find_last_of gives npos, and npos + 1 is 0, which keeps the
      // whole text.
      fetched.push_back(address.substr(address.find_last_of('/') + 1));
    }
    EXPECT_EQ(fetched, archives) << static_cast<int>(device);
  }
}

TEST_F(ServicesTest, AnArchiveIsCompleteOnlyWhenAllOfItLandedInside) {
  struct Case {
    std::vector<std::string> entries;
    bool isComplete;
  };
  // The marker comes first in each archive, yet may exist only if the entries after it landed as
  // well. The failing ones are a file whose folder has no entry of its own, a path that climbs
  // out, and an absolute path.
  for (const auto& [entries, isComplete] : std::vector<Case>{{{"marker", "texture/", "texture/a 4.png"}, true},
                                                             {{"marker", "unlisted/a.png"}, false},
                                                             {{"marker", "texture/", "texture/../../a.png"}, false},
                                                             {{"marker", "/a.png"}, false}}) {
    launch();
    const std::string folder = engine::device().writableDirectory();
    // On POSIX systems a path through texture/.. resolves only if texture exists. Without the
    // folder, the climbing entry would fail by itself and the case would prove nothing.
    engine::fileSystem().createDirectory(folder + "texture/../../");
    DownloadManager::unzip(zipOf(entries), "marker");
    EXPECT_EQ(engine::fileSystem().exists(folder + "marker"), isComplete) << entries.back();
    // Looks at the very place the last entry points to, for the climbing path a spot outside the
    // folder.
    EXPECT_EQ(engine::fileSystem().exists(folder + entries.back()), isComplete) << entries.back();
  }
}

TEST_F(ServicesTest, AFailedDownloadIsLoggedAndAskedForAgain) {
  launch();
  // Set only after the launch, so it takes a restart for the address to be used.
  game->platform.settings["TITLE_MOVIE_URL"] = "https://example.test/title.mp4.zip";
  for (int launches = 0; launches < 2; ++launches) {
    game->restart();
    game->step();
  }
  // One request for each restart: a failed download must not be remembered as done, nor tried
  // twice within one launch.
  EXPECT_EQ(game->platform.network.requests.size(), 2U);
  EXPECT_THAT(game->platform.logLines, Contains("ダウンロードエラー2"));
}

}  // namespace
