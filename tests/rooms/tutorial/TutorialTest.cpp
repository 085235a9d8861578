// A first launch that never reaches the grove, whichever way the player goes.
#include "core/ItemManager.h"
#include "scenes/GameScene.h"
#include "scenes/TutorialSentence.h"
#include "support/GameTest.h"

namespace {

class TutorialTest : public GameTest {
 protected:
  // Launches anew on each call, so a test can enter the room several times and start from nothing
  // each time.
  void enterRoom() {
    launch();
    play("include resume.play; tap /Yes; expect view TutorialRoom");
  }

  // Whether the tutorial was finished, skipped or declined, the story must start with no trace of
  // it: no item in the bar, the sentence counter back at its start and the game's own music last
  // to have begun.
  void expectFreshStory() {
    EXPECT_EQ(TutorialSentence::count, TutorialSentence::NotStarted);
    EXPECT_EQ(ItemManager::getInstance().getCurrentItemCount(), 0);
    EXPECT_EQ(game->platform.audio.music.back().name, fileName::BGM_GAME);
    play("face right; expect shown /menu");
  }
};

TEST_F(TutorialTest, LeadsToTheGroveOnEveryScreen) {
  for (const auto& screen : {platform::HeadlessOptions{}, TALL_PHONE, TABLET}) {
    launch(screen);
    play("include tutorial.play");
    expectFreshStory();
  }
}

TEST_F(TutorialTest, CanBeDeclinedAndIsNotOfferedAgain) {
  launch();
  play("include resume.play; expect shown /No; expect not shown /frame/close; tap /No; include skip-opening.play");
  expectFreshStory();
  // The restart shows that the refusal was saved, since the game resumes in the grove without
  // asking.
  play("restart; include resume.play; expect view Takeyabu; face right");
}

TEST_F(TutorialTest, CanBeSkippedFromUnderAPanelOrFromTheHandlesCloseUp) {
  for (const std::string before : {"expect shown /TutorialSentence.csb/1", "include tutorial-box.play"}) {
    enterRoom();
    play(before + "; tap /skip; include skip-opening.play");
    expectFreshStory();
  }
}

TEST_F(TutorialTest, StartsOverAfterTheGameWasKilledInIt) {
  enterRoom();
  play("include tutorial-box.play; restart; include tutorial.play");
}

TEST_F(TutorialTest, TheLockTakesItsAnswerOnlyAfterItsPanel) {
  enterRoom();
  // The right answer comes too early here, before the third panel. The lock must drop it for good:
  // once the panel is gone the box stays unsolved until the same digits are entered again.
  play("tap /TutorialSentence.csb/1; expect not shown /footer/right; go box open; enter 4 1 3 1; wait 3");
  play("expect view TutorialInput; back; back; tap /TutorialSentence.csb/2; go box open; tap /TutorialSentence.csb/3");
  play("wait 3; expect not done TutorialBoxSolved; enter 4 1 3 1; expect done TutorialBoxSolved");
}

TEST_F(TutorialTest, ABoxLeftWithTheHandleInItOpensWithoutTheLock) {
  enterRoom();
  play("tap /TutorialSentence.csb/1; go box; back; tap /TutorialSentence.csb/2; go box open");
  play("tap /TutorialSentence.csb/3; enter 4 1 3 1; expect shown item; back");
  // The solved lock is remembered though the handle was never taken, so the box opens again
  // without digits.
  play("go box; expect not shown item; go open item; expect got ScrewdriverHandle");
}

TEST_F(TutorialTest, TheDoorStaysShutUntilTheCornIsUnscrewed) {
  enterRoom();
  play("include tutorial-box.play; expect not shown /itemViewLayer/close");
  play("use ScrewdriverShaft /itemViewLayer; take TutorialScrewdriver; back");
  play("tap 318 560; tap 318 560; expect not shown open box");
  play("go corn; tap /TutorialSentence.csb/5; tap obj; expect not used TutorialScrewdriver; back");
  play("go corn; select TutorialScrewdriver; tap obj; expect view TutorialRoom; expect shown corn");
  // One tap on the door is not enough to finish; the second one is.
  play("go open; wait 1; expect not done TutorialDone; go open; expect done TutorialDone");
}

TEST_F(TutorialTest, TheCornUnscrewedFromTheBoxLeadsStraightBackToTheRoom) {
  enterRoom();
  play("include tutorial-box.play; use ScrewdriverShaft /itemViewLayer; take TutorialScrewdriver");
  play("expect view TutorialBox; go corn; tap /TutorialSentence.csb/5; use TutorialScrewdriver obj");
  play("expect view TutorialRoom; expect shown corn; expect not shown box");
  // One layer means that the box and the corn were both removed, not just covered by the room.
  EXPECT_EQ(GameScene::current()->getObjectLayers().size(), 1U);
}

}  // namespace
