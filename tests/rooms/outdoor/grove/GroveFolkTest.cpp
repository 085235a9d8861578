/*
 * Plays the grove's characters: the carp man who holds the sword, the raccoon with the cork, and
 * the crane in flight. The tests try the wrong item or the wrong moment first and check that
 * nothing is used up, then run the script that succeeds.
 */
#include "rooms/outdoor/grove/CarpMan.h"
#include "rooms/outdoor/grove/CraneFlyingView.h"
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;
using GroveFolkTest = GameTest;

TEST_F(GroveFolkTest, TheSwordSlipsUntilTheCarpMansHandIsGlued) {
  startInGrove({.holding = {BrokenSword, Glue}});
  open<CarpMan>();
  // Taken before any try. Two overlapping falls must bring the sword back to this height, not to
  // wherever the second one happened to start.
  const float hand = node("sword").y();
  // The second try starts before the first sword has been put back.
  play("use BrokenSword touch; wait 1; use BrokenSword touch; wait 5");
  play("expect not used BrokenSword; expect not shown sword leaf");
  EXPECT_EQ(timesPlayed(fileName::FALL), 2);
  EXPECT_NEAR(node("sword").y(), hand, 0.1);
  EXPECT_EQ(node("sword").rotation(), 0);

  play("home; include story/glue-hand.play; include story/cut-grass.play");
  play("go carp; expect shown sword bond; expect not shown bamboo leaf");
}

TEST_F(GroveFolkTest, TheCutGrassWaitsAfterAQuit) {
  startInGrove({.holding = {BrokenSword}, .used = {Glue}});
  play("go carp; use BrokenSword touch; expect used BrokenSword");
  // The sword is already used up here but the grass has not been collected, so it must still be
  // lying there after the restart.
  killAndResume();
  play("go carp; take BambooGrass leaf");
}

TEST_F(GroveFolkTest, OnlyTheCorkscrewPullsTheCork) {
  startInGrove({.holding = {Corkscrew, Glue}});
  play("go reccoon touch; use Glue touch; wait 4; expect shown cork; expect not got PipeCork; home");
  play("include story/pull-cork.play; expect used Corkscrew");
  play("go reccoon; expect not shown cork; go touch; expect not shown cork");
}

TEST_F(GroveFolkTest, TheCraneCanBeShotOnlyInFlight) {
  startInGrove({.done = {StoryCleared}, .holding = {BonusBowWithArrow}});
  play("tap center; wait 1; expect view Takeyabu");
  open<CraneFlyingView>();
  wait(8);
  // The crane's right edge has passed the left side of the screen, so the bow is dropped on an
  // empty sky and must be kept.
  EXPECT_LT(node("crane").screenBox().origin.x + node("crane").size().width, 0);
  play("drag @BonusBowWithArrow 320 760; wait 2; expect not used BonusBowWithArrow; home");

  play("include bonus/shoot-crane.play; expect not shown crane");
  play("include bonus/greet-sage.play; go center; expect not shown god");
}

}  // namespace
