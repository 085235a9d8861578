/*
 * Plays the front of the inn: the gate and its lamps, the entrance doors, the printing press, and
 * the clues that show in the bonus stage. Scenes are mostly opened directly to skip the walk
 * there. The ninja and the rabbits give their clues over time, so their tests sample the scene at
 * fixed seconds, and the waits must stay in step with the animations.
 */
#include "locks/BonusLocks.h"
#include "rooms/outdoor/grove/GateLamp.h"
#include "rooms/outdoor/grove/MoonRabbits.h"
#include "rooms/outdoor/grove/PrintingPress.h"
#include "rooms/outdoor/grove/RyokanEntrance.h"
#include "rooms/outdoor/grove/RyokanGate.h"
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;
using InnFrontTest = GameTest;

// The binoculars are held but not selected, so a tap at the top of the gate does nothing until a
// test selects them.
const Given BONUS_STAGE{.done = {StoryCleared, GateSolved, GateOpened}, .holding = {Binoculars}};

TEST_F(InnFrontTest, TheGateAndItsLampsOpen) {
  startInGrove();
  play("include story/open-left-lamp.play; include story/open-gate.play; include story/open-right-lamp.play");
}

TEST_F(InnFrontTest, ALampKeepsItsItemUntilItsShadeIsLifted) {
  startInGrove({.done = {LeftLampSolved, LeftLampOpened}});
  open<LampLeft>();
  play("tap 320 660; tap 320 660; wait 1; expect not got BrokenSword");
  // The shade has to clear the item's middle by more than 80 before the item can be taken; the two
  // quick taps came too early for that.
  EXPECT_GT(node("obj").screenBox().origin.y, node("item").screenBox().center().y + 80);
  play("take BrokenSword item");
}

TEST_F(InnFrontTest, TheClogsShutTheDoorsAgain) {
  startInGrove();
  open<RyokanEntrance>();
  const float shut = node("left").x();
  play("tap touch; settle");
  EXPECT_NEAR(node("left").x(), shut - 160, 0.1);
  play("tap geta; back");
  EXPECT_NEAR(node("left").x(), shut, 0.1);
  play("tap touch; wait 2; expect view RyokanEntrance");
}

TEST_F(InnFrontTest, TheNinjaThrowsTheRiceCookersAnswerOverAndOver) {
  startInGrove(BONUS_STAGE);
  open<RyokanGate>();
  const Vec2 ninja = node("ninja").position();
  std::vector<int> corners;
  // Brings the clock to a moment when the first star is in view; from there the loop looks at one
  // star a second.
  wait(9.5f);
  for (const char* star : {"1", "2", "3", "4", "5", "6"}) {
    const Vec2 place = node(star).position();
    // Turns a star's place around the ninja into a number from 1 to 4: 1 to start with, 1 more if
    // it is to the right, 2 more if its y is smaller. Right and smaller gives 1 + 1 + 2 = 4. A
    // star that is not shown adds nothing, which leaves the list too short to match.
    if (isShown(star)) corners.push_back(1 + (place.x > ninja.x ? 1 : 0) + (place.y < ninja.y ? 2 : 0));
    wait(1);
  }
  EXPECT_TRUE(std::ranges::equal(corners, RiceCookerInput_2::CORRECT_ARRAY));
}

TEST_F(InnFrontTest, TheStarsAreHeardOnlyAtTheGateInTheBonusStage) {
  startInGrove();
  open<RyokanGate>();
  wait(9);
  EXPECT_EQ(timesPlayed(fileName::KNIFE), 0);

  startInGrove(BONUS_STAGE);
  open<RyokanGate>();
  play("tap top; wait 7; expect view RyokanGate");
  EXPECT_EQ(timesPlayed(fileName::KNIFE), 6);
  play("select Binoculars; tap top; expect view MoonRabbits; wait 9");
  // Nine seconds among the rabbits add no sound to the six heard at the gate, though the throwing
  // is heard again after going back.
  EXPECT_EQ(timesPlayed(fileName::KNIFE), 6);
  play("back; wait 3");
  EXPECT_GT(timesPlayed(fileName::KNIFE), 6);
}

TEST_F(InnFrontTest, TheRabbitsStrikeThePurpleDoorsAnswerAndRest) {
  startInGrove(BONUS_STAGE);
  open<MoonRabbits>();
  std::string seconds;
  for (int second = 0; second < 20; ++second) {
    // The shorter first wait puts the samples at 0.75, 1.75 and so on, away from the whole
    // seconds.
    wait(second == 0 ? 0.75f : 1);
    seconds += isShown("left/2") ? 'L' : isShown("right/2") ? 'R' : '.';
  }
  // Seven strokes fall on every other sample, a rest follows, and the L at the twentieth sample is
  // the round starting again.
  EXPECT_EQ(seconds, "L.R.L.L.R.L.L......L");
}

TEST_F(InnFrontTest, ThePressPrintsOnlyOnceUnlocked) {
  startInGrove({.done = {BellRopesSolved}, .holding = {BlankPaper, Carrot}});
  open<PrintingPress>();
  play("use BlankPaper touch; wait 1; select BlankPaper; tap touch; expect view PrinterInput; home");
  play("include story/open-press.play; go printer; expect not shown close");
  // A wrong item must neither print nor be lost, even with the press open.
  play("use Carrot touch; wait 1; expect not used Carrot BlankPaper; tap touch; wait 1; expect view Printer");
  play("home; include story/print-charm.play; expect used BlankPaper");
}

TEST_F(InnFrontTest, APrintLeftInThePressWaitsInItsTray) {
  startInGrove({.done = {StoryCleared, PressSolved, PressOpened}, .holding = {BonusPaper}});
  open<PrintingPress>();
  play("use BonusPaper touch; expect used BonusPaper; settle; expect not shown ofuda");
  // Remembers where the printed note came to rest, because after the kill the scene has to put it
  // there without playing the printing.
  const float tray = node("money").screenBox().center().y;
  killAndResume();
  open<PrintingPress>();
  EXPECT_NEAR(node("money").screenBox().center().y, tray, 0.5);
  play("take BankNote money");
}

TEST_F(InnFrontTest, TheCluesCanBeLookedAt) {
  startInGrove();
  play("include story/look-at-fountain.play; include story/look-at-bench.play; go red; expect not shown cat");
  startInGrove({.done = {StoryCleared, PressSolved, PressOpened}, .holding = {BonusPaper}, .used = {HotSauce}});
  play("include bonus/look-at-cats.play; include bonus/look-at-ninja.play; include bonus/look-at-oden.play");
  play("include bonus/print-note.play");
}

}  // namespace
