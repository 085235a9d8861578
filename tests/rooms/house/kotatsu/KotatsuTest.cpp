/*
 * Plays everything around the kotatsu: the quilt and the cat under it, the box, the socket with
 * its switch, and the paper sumo bout. Progress given at the start decides which of these can
 * respond. The bout tests share a start and feed taps at a fixed rate, because winning depends on
 * speed.
 */
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

class KotatsuTest : public GameTest {
 protected:
  // The lift shows only in the node's scale, which is below 1 while the quilt is up.
  static bool isQuiltLifted() { return node("kotatsu").scale() < 1; }

  void startBout() {
    startInHouse({.done = {StoryCleared, ClockSet}, .holding = {PaperWrestler}, .used = {Cord}});
    play("go kotatsu touch touch; expect view KotatsuPaperSumo");
    play("use PaperWrestler touch; expect view PaperSumoButtle");
  }

  // A tap itself takes two frames, which are taken off the pause to keep the rate true: at 5 a
  // second the pause is 0.2 - 0.033, about 0.167 seconds. The loop ends early once the bout has
  // hidden its touch area.
  void tapRing(int tapsPerSecond, int seconds) {
    constexpr float SECONDS_IN_A_TAP = 2.0f / 60;
    for (int tap = 0; tap < tapsPerSecond * seconds && isShown("touch"); ++tap) {
      player().tap(Vec2{320, 600});
      wait(1.0f / static_cast<float>(tapsPerSecond) - SECONDS_IN_A_TAP);
    }
  }
};

TEST_F(KotatsuTest, TheCatKeepsTheKnifeUntilAFishIsOverTheFire) {
  // Nothing, the fish alone and the fire alone must all leave the cat in place; it takes both to
  // free the knife.
  for (const auto& used : {std::vector<ItemType>{}, {PondFish}, {HouseMatch}}) {
    startInHouse({.used = used});
    play("go kotatsu touch; wait 1; expect shown cat; expect not shown knife box");
    EXPECT_TRUE(isQuiltLifted());
  }
  play("tap cat_touch; tap 280 460");
  EXPECT_EQ(timesPlayed(fileName::CAT), 1);
}

TEST_F(KotatsuTest, TheQuiltFallsAtASecondTapOrAVisitToTheSocket) {
  for (const auto* deed : {"tap 320 640; wait 1", "go concent; back"}) {
    startInHouse({.used = {PondFish, HouseMatch}});
    play(std::string("go kotatsu touch; wait 1; expect shown knife;") + deed);
    EXPECT_FALSE(isQuiltLifted()) << deed;
    play("expect shown box; expect not shown knife");
  }
}

TEST_F(KotatsuTest, OncePluggedInTheQuiltStaysDown) {
  for (const auto& done : {std::vector{PowerOn}, {StoryCleared}}) {
    startInHouse({.done = done, .used = {Cord}});
    play("go kotatsu touch; wait 1; expect view Kotatsu");
    EXPECT_FALSE(isQuiltLifted());
  }
}

TEST_F(KotatsuTest, TheBoxIsShutOnALaterVisitAndOpensAtATap) {
  startInHouse({.done = {KotatsuBoxSolved, KotatsuBoxOpened}, .used = {Chopsticks}});
  play("go kotatsu box; wait 2; expect not shown open; tap touch; expect shown open; expect not shown item");
}

TEST_F(KotatsuTest, TheSwitchOnlyClicksWithoutTheCordOrWithThePowerOn) {
  startInHouse();
  play("go kotatsu concent switch touch; expect shown push; wait 5; expect not shown push light");
  EXPECT_FALSE(isDone(PowerOn));
  EXPECT_EQ(timesPlayed(fileName::PEN_KNOCK), 1);

  startInHouse({.done = {PowerOn}, .used = {Cord}});
  play("go kotatsu concent; expect shown conect; go switch touch; wait 5; expect view ConcentSwitch");
  EXPECT_TRUE(isShown("light"));
}

TEST_F(KotatsuTest, ThePowerIsSavedAtOnceAndTheHallShownOverTheSwitch) {
  startInHouse({.used = {Cord}});
  play("go kotatsu concent switch touch");
  // Checked with no wait after the touch, so quitting during the animation that follows cannot
  // lose the power.
  EXPECT_TRUE(isDone(PowerOn));
  play("wait 3.5; expect not view Otonosama; wait 0.4; expect not view ConcentSwitch; expect view Otonosama");
}

TEST_F(KotatsuTest, ABoutWithoutTapsIsLostAndCanBeFoughtAgain) {
  startBout();
  // Brackets the length of a lost bout: still on at 4.8 seconds, over by about 5.2.
  play("wait 4.8; expect shown touch; wait 0.4; expect not shown touch; expect view KotatsuPaperSumo");
  play("expect not got Tape; tap touch; expect view PaperSumoButtle");
}

TEST_F(KotatsuTest, FiveTapsASecondHoldTheGroundAndSixWinForGood) {
  startBout();
  tapRing(5, 20);
  // After 100 taps the wrestler must be back at his starting size, within 0.005. The faster taps
  // then carry on in the same bout.
  EXPECT_NEAR(node("me").scale(), 1, 0.005);
  tapRing(6, 20);
  play("take Tape; back; expect not shown default; tap touch; wait 1; expect view KotatsuPaperSumo");
}

}  // namespace
