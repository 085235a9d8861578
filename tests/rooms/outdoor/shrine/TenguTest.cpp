// A duel that cannot be won, that is won too cheaply, or that loses the racket.
#include <deque>

#include "support/GameTest.h"

using enum ItemType;

namespace {

// One frame at sixty frames a second, so rally looks at the shuttlecock and moves the finger once
// per frame.
constexpr float STEP = 1.f / 60;

class TenguTest : public GameTest {
 protected:
  // The racket is selected before the centre is tapped, so the duel begins with it in hand.
  void enterWithRacket() {
    startInGrove({.holding = {Racket}});
    play("tap temple; select Racket; tap center");
  }

  /// Keeps the racket's head where the shuttlecock was seen a human's reaction time ago.
  void rally(float seconds) {
    // Fifteen steps of a sixtieth of a second are a quarter of a second.
    constexpr size_t REACTION_STEPS = 15;
    constexpr float UNDER_THE_BAR = 1000;
    std::deque<Vec2> seen;
    player().press({320, 700});
    for (float time = 0; time < seconds; time += STEP) {
      seen.push_back(node("wing").position());
      // Once fifteen places are kept, the front is the oldest of them, and that is where the
      // finger goes. Until then it stays at the first place seen.
      if (seen.size() > REACTION_STEPS) seen.pop_front();
      // Moving also lets the time of one step pass, so the loop needs no wait of its own. The
      // height is capped at 1000, so the finger stays below the bar.
      player().moveTo({seen.front().x, std::min(seen.front().y, UNDER_THE_BAR)}, STEP);
    }
    player().release();
  }
};

TEST_F(TenguTest, TheServeArcsOverAndHitsAPlayerWhoDoesNotReturnIt) {
  enterWithRacket();
  // The sound of the serve is the zero from which the heights below are timed. The second function
  // supplies the message in case no serve comes.
  player().waitUntil([this] { return timesPlayed(fileName::KNIFE) == 1; }, [] { return "no serve"; });
  // The waits add up: the heights are read 1.7, 2.05 and 3.15 seconds after the serve, and the hit
  // has to follow by 3.35.
  for (const auto& [seconds, height] : {std::pair{1.7f, 930.f}, {0.35f, 909.f}, {1.1f, 620.f}}) {
    wait(seconds);
    EXPECT_NEAR(node("wing").y(), height, 15);
  }
  wait(0.2f);
  EXPECT_EQ(timesPlayed(fileName::DHUKUSHI), 1);
  play("expect view ToriiView; expect shown tengu @Racket");
}

TEST_F(TenguTest, FollowingTheShuttlecockWinsAndOpensTheWay) {
  enterWithRacket();
  play("expect not shown touch");
  rally(19);
  // Eight strokes are heard in a won duel. The count is taken again after a later wait, to show
  // that the tengu does not go on serving once he is beaten.
  EXPECT_EQ(timesPlayed(fileName::KNIFE), 8);
  play("expect not shown tengu wing racket; expect used Racket; tap touch; expect view TempleView; back; wait 5");
  EXPECT_EQ(timesPlayed(fileName::KNIFE), 8);
}

TEST_F(TenguTest, ThreeReturnsDoNotCarryOverToTheNextVisit) {
  enterWithRacket();
  // Fourteen seconds are enough for six of the eight strokes. The rally then stops, and the duel
  // is lost.
  rally(14);
  EXPECT_EQ(timesPlayed(fileName::KNIFE), 6);
  play("expect view ToriiView; select Racket; tap center");
  // If the earlier returns still counted, one more would win here and use up the racket.
  rally(5);
  play("expect not used Racket");
}

TEST_F(TenguTest, OnlyTheRacketReturnsAndOnlyFromNearby) {
  startInGrove({.holding = {Racket}});
  play("go temple center");
  // The finger follows the shuttlecock perfectly but holds no racket, so the first serve already
  // hits.
  rally(4);
  EXPECT_EQ(timesPlayed(fileName::DHUKUSHI), 1);
  // Now the racket is in hand but held still, away from the shuttlecock, which gives the second
  // hit.
  play("expect view ToriiView; select Racket; tap center; press 274 400; wait 4; release");
  EXPECT_EQ(timesPlayed(fileName::DHUKUSHI), 2);
}

TEST_F(TenguTest, AClickAtTheDuelAsItClosesDoesNothingAtTheGate) {
  startInGrove();
  play("tap temple");
  // One click falls wholly after the duel has closed, and the other is pressed then and held for a
  // second before its release.
  for (const std::string click : {"tap 560 376", "press 560 376; wait 1; release"}) {
    play("tap center; expect view Tengu; expect view ToriiView; " + click + "; wait 1; expect view ToriiView");
  }
  // The same place does lead on once the gate is at rest, so the clicks above were ignored and did
  // not simply miss.
  play("tap 560 376; expect view RipChouchinView");
}

TEST_F(TenguTest, TheRacketIsBackInTheBarAfterLeavingWithItInHand) {
  enterWithRacket();
  // The back button is pressed but not yet released: the racket is still in the hand and missing
  // from the bar. Releasing it leaves the duel, and the racket must return.
  play("press /footer/back; wait 0.1; expect shown racket; expect not shown @Racket; release");
  play("expect view ToriiView; expect shown @Racket");
}

}  // namespace
