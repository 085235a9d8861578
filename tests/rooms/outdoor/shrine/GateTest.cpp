// The gate, the torn lantern and the incense stand: figures out of step with the story, and items won or lost wrongly.
#include "engine/Particles.h"
#include "rooms/outdoor/shrine/RipChouchinView.h"
#include "rooms/outdoor/shrine/RipIncenseView.h"
#include "scenes/GameScene.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

class GateTest : public GameTest {
 protected:
  // Asks whether the smoke is being given off, which isShown would not tell. A node that is not a
  // Particles makes the cast throw.
  static bool isEmitting(const std::string& path) { return dynamic_cast<Particles&>(node(path)).isEmitting(); }
};

TEST_F(GateTest, EveryViewOfTheGateAgreesOnWhoIsThere) {
  // The gate itself and the three views that lead on from it draw the same figures separately, so
  // each is checked.
  for (const std::string way : {"temple", "temple left", "temple right", "temple center"}) {
    SCOPED_TRACE(way);
    startInGrove();
    play("go " + way + "; expect shown tengu cat; expect not shown button");
    // Racket is what removes the tengu and Fan is what removes the cat; StoryCleared brings the
    // button.
    startInGrove({.done = {StoryCleared}, .used = {Racket, Fan}});
    play("go " + way + "; expect shown button; expect not shown tengu cat");
  }
}

TEST_F(GateTest, TheGateShowsWhatWasDoneBesideIt) {
  startInGrove({.holding = {Charm}});
  play("tap temple; expect shown chouchin ghost");
  // Both figures are removed from within a side view, so the gate underneath has to be brought up
  // to date on the way back.
  play("tap right; take TigerPicture item; back; expect not shown chouchin");
  play("tap left; use Charm touch; back; expect not shown ghost");
}

TEST_F(GateTest, TheInkIsOutOfReachUntilTheLidIsLiftedAgain) {
  startInGrove({.done = {TornLanternSolved, TornLanternOpened}});
  play("go temple right touch; wait 2");
  // The lantern has been opened before, yet on a new visit the lid lies on it again and the ink
  // beneath must not take touches.
  EXPECT_FALSE(node("item").isTouchEnabled());
  play("tap touch; wait 0.6");
  // The lifted lid must not cover the middle of the ink, which is where a touch on it would land.
  EXPECT_FALSE(node("lid").screenBox().contains(node("item").screenBox().center()));
  play("take Ink item");
}

TEST_F(GateTest, ALanternSolvedJustBeforeAQuitOpensOnceWhateverIsTapped) {
  // Solved but not opened is what a quit between the two leaves behind. The view has to make up
  // for the opening on its own.
  startInGrove({.done = {TornLanternSolved}});
  open<RipChouchinView>();
  // The taps fall both during and after that opening, at places beside the ink.
  play("wait 0.3; tap 390 640; wait 1; tap 320 620; wait 0.2");
  // None of the taps has laid a further view, such as the lock, over this one.
  EXPECT_EQ(GameScene::current()->getObjectLayers().size(), 3U);
  EXPECT_EQ(node("lid").scale(), 1);
  play("expect done TornLanternOpened; take Ink item");
}

TEST_F(GateTest, TheGhostKeepsTheBurnerUntilSheGetsTheCharm) {
  startInGrove({.holding = {Charm, Match}});
  open<RipIncenseView>();
  // The charm is refused when dropped on the number, and the match and the bare tap are refused
  // while the ghost is there.
  play("use Charm number; use Match touch; tap touch; wait 1; expect not used Match Charm; expect view RipIncenseView");
  // The charm is shown on its own for a while; after 2.1 seconds it is gone together with the
  // ghost, and the burner can be reached.
  play("use Charm touch; expect shown ofuda; wait 2.1; expect not shown ghost ofuda");
  play("tap insence; expect view RipIncense");
}

TEST_F(GateTest, TheSticksBurnDownOnceAndTheMatchStaysForTheGrill) {
  startInGrove({.holding = {Match}, .used = {Charm}});
  // Stops shortly before the sticks have burned down, which takes between 4.9 and 5.6 seconds.
  // Input is still blocked then and the last smoke has not begun.
  play("go temple left; expect not shown short particle; tap insence; select Match; tap touch; wait 4.9");
  EXPECT_TRUE(isShown("long") && Player::isInputBlocked());
  EXPECT_FALSE(isEmitting("5"));
  // GrillLit is not among the progress, so the match must remain for the grill.
  play("wait 0.7; expect not shown long action; expect not used Match");
  EXPECT_TRUE(isEmitting("5"));
  // The match is still in the bar, so it can be tried again, but it must not light the burnt
  // sticks a second time.
  play("use Match touch; wait 1; expect not shown action");
  play("back; expect shown short particle; tap insence; expect not shown long");
  // On a later visit the smoke is there at once, without the burning being shown again.
  EXPECT_TRUE(isEmitting("1"));
}

TEST_F(GateTest, TheMatchIsUsedUpWhenTheGrillAlreadyBurns) {
  // Here the charcoal was lit first, so the incense is the second fire and takes the match with
  // it.
  startInGrove({.done = {GrillLit}, .holding = {Match}, .used = {Charm}});
  play("include story/light-incense.play; expect used Match");
}

}  // namespace
