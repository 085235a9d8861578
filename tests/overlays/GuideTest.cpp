// A guide that cannot be left, comes back, or leaves the game without its bars.
#include "OverlayTest.h"
#include "core/GameManager.h"
#include "core/ProgressManager.h"
#include "overlays/MemoManager.h"
#include "overlays/TutorialLayer.h"

namespace {

// Goes through the guide pages, the bonus stage's card and the title's invitation, and checks that
// each one ends and gives the game back. Tests of the guide and the card finish in
// expectPlayToBegin, which turns to the right to prove that the room obeys again and that the memo
// gate is open.
class GuideTest : public OverlayTest {
 protected:
  void expectPlayToBegin() {
    play("settle; wait 0.1; face right");
    EXPECT_FALSE(GameManager::getInstance().isTutorialLayer());
    EXPECT_TRUE(MemoManager::canShowMemo);
  }
};

TEST_F(GuideTest, EachTapOnAFullyShownPageTurnsOne) {
  launch();
  play("include resume.play; tap /No; expect view Opening; tap skip; expect shown /press_hold; tap 320 700");
  for (const std::string page : {"press_hold", "swipe", "memo", "hint"}) {
    wait(2.6f);
    EXPECT_EQ(node("/TutorialLayer.csb/" + page).opacity(), 255) << page;
    EXPECT_FALSE(MemoManager::canShowMemo);
    // The first tap turns the page and the second falls into the turn. If both counted, the next
    // page named in the loop would be passed over and its opacity check would fail.
    play("tap 320 700; tap 320 700");
  }
  wait(1.6f);
  expectPlayToBegin();
}

TEST_F(GuideTest, ThePagesCanBeSkippedAtOnceOrWhileOneTurns) {
  // The second case taps 0.8 seconds before the skip, so the skip arrives while a page is turning.
  for (const std::string before : {"", "wait 2.1; tap 320 700; wait 0.8"}) {
    startInGrove({}, TABLET);
    currentScene().add(TutorialLayer::create());
    play(before + "; tap /skip");
    expectPlayToBegin();
  }
}

TEST_F(GuideTest, TheBonusStageIsExplainedOnce) {
  startInGrove({.done = {ConditionType::StoryCleared}});
  ProgressManager::getInstance().resetGingerBread();
  play("wait 0.1; restart; include resume.play; expect done HowToMoveCardSeen; tap 320 700; wait 2.5");
  EXPECT_TRUE(isOpen("HowToMoveRoom"));
  play("tap 320 700");
  expectPlayToBegin();
  play("restart; include resume.play; wait 1");
  EXPECT_FALSE(isOpen("HowToMoveRoom"));
}

TEST_F(GuideTest, TheInvitationHoldsTheTitleUpOnce) {
  launch({.language = engine::Language::Japanese});
  nameLinks();
  play("expect shown /LineAt.csb/frame; tap /frame/image; tap 320 200; wait 3; expect scene title");
  // One link only: the tap at 320 200 opens nothing more.
  EXPECT_EQ(openedLinks(), std::vector<std::string>{"FOLLOW_URL"});
  // The second resume has no tap on /frame/close before it, so it relies on the invitation staying
  // away.
  play("tap /frame/close; include resume.play; restart; include resume.play");
}

}  // namespace
