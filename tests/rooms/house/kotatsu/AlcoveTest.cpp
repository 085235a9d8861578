/*
 * Plays the alcove's puzzles, from the armour's shot and the phone reader to the blind whose tying
 * ends the story. A test starts from a given progress, drives the player by script and then reads
 * what is shown, saved or heard. Three tests share the start in front of the blind, and two of
 * them go on to time the change to the clear scene.
 */
#include "core/Animator.h"
#include "core/DataManager.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

class AlcoveTest : public GameTest {
 protected:
  void standAtTheBlind() {
    startInHouse({.holding = {Rope, Key}, .used = {Pick}});
    play("go hishaView hisha; settle");
  }

  // Counts from the moment of the call and allows 0.3 seconds either way. For 9 seconds the game
  // scene must still run at 8.7 and the clear scene must be there at 9.3.
  void expectClearSceneIn(float seconds) {
    wait(seconds - 0.3f);
    EXPECT_EQ(SceneManager::getInstance().getSceneType(), SceneType::GAME);
    wait(0.6f);
    EXPECT_EQ(SceneManager::getInstance().getSceneType(), SceneType::CLEAR);
  }
};

TEST_F(AlcoveTest, TheArmourShootsOnceWithItsSecondWeaponInEitherOrder) {
  for (const auto* deed : {"use Bow touch; use Arrow touch", "use Arrow touch; use Bow touch"}) {
    SCOPED_TRACE(deed);
    startInHouse({.holding = {Bow, Arrow}, .used = {ReadyBabyBottle}});
    play(std::string("go hishaView;") + deed + "; wait 3.5; expect shown bow arrow");
    // The arrow is still in place after 3.5 seconds, so the sound must not have come yet. Both
    // orders expect the same counts, which works because a new start counts sounds from zero.
    EXPECT_EQ(timesPlayed(fileName::KNIFE), 0);
    play("settle; expect shown bow; expect not shown arrow arrowMark");
    EXPECT_EQ(timesPlayed(fileName::KNIFE), 1);
    EXPECT_EQ(timesPlayed(fileName::DOWN_MAN), 1);
  }
}

TEST_F(AlcoveTest, TheShotSurvivesQuittingBeforeTheDark) {
  startInHouse({.holding = {Bow, Arrow}, .used = {ReadyBabyBottle}});
  play("go hishaView; use Arrow touch; wait 5; expect not done ArrowShot; back; go hishaView; expect shown arrow");
  play("use Bow touch; expect used Bow");
  // There is no wait between using the bow and the kill, so the shot has to follow from what was
  // saved at that moment.
  killAndResume();
  EXPECT_TRUE(isDone(ArrowShot));
}

TEST_F(AlcoveTest, TheReaderUnlocksThePhoneOnceAndGivesWayToTheFans) {
  startInHouse({.holding = {Phone}, .used = {Pick}});
  play("go hishaView; expect not shown uchiwa; go finger; use Phone touch; wait 4; close; use Phone touch; wait 1");
  play("expect done PhoneUnlocked; expect not used Phone; expect not shown action");

  startInHouse({.done = {StoryCleared}});
  play("go hishaView; expect not shown finger");
}

TEST_F(AlcoveTest, TheBlindStaysUpOnlyWhileItIsHeld) {
  standAtTheBlind();
  const float rest = node("blind").y();
  play("press touch; wait 3");
  EXPECT_NEAR(node("blind").y(), 250, 9);
  play("release; wait 0.2");
  const float falling = node("blind").y();
  // A larger y is higher up. After 0.2 seconds the blind must still be on its way down, so that
  // the next press catches it in mid-fall and lifts it from there.
  EXPECT_GT(falling, rest);
  play("press touch; wait 0.05");
  EXPECT_GT(node("blind").y(), falling);
  play("release; wait 0.5");
  EXPECT_EQ(node("blind").y(), rest);
}

TEST_F(AlcoveTest, OnlyTheRopeOnTheLoweredBlindEndsTheStory) {
  standAtTheBlind();
  play("use Key touch; wait 1; select Rope");
  // Raises the blind without a finger on it, so the selected rope is refused because of the height
  // alone.
  node("blind").setY(200);
  play("tap touch; wait 1; expect not done StoryCleared");
  play("hold touch 1; expect used Rope; expect done StoryCleared");
  EXPECT_EQ(DataManager::getInstance().getLocation(), DataManager::GROVE);
  expectClearSceneIn(9);
}

TEST_F(AlcoveTest, TheEndingMoviePlaysOnlyWithTheMusicOn) {
  // The film is written in both passes, so the volume alone decides: 50 gives 27.5 seconds to the
  // clear scene, 0 gives the plain 9.
  for (const auto& [volume, seconds] : {std::pair{50, 27.5f}, {0, 9.0f}}) {
    standAtTheBlind();
    engine::fileSystem().write(engine::device().writableDirectory() + Animator::ENDING_MOVIE, "film");
    DataManager::getInstance().saveBgmVolume(volume);
    play("select Rope; tap touch");
    expectClearSceneIn(seconds);
  }
}

TEST_F(AlcoveTest, TheWalkthroughReachesTheClearScene) {
  startInHouse({.holding = {Rope}, .used = {Pick}});
  play("include story/tie-blind.play");
}

}  // namespace
