// A bout that cannot be won with one finger or by tilting, or that is won without the wrestler leaning.
#include "core/DataManager.h"
#include "engine/Stage.h"
#include "rooms/outdoor/ring/Ring.h"
#include "support/GameTest.h"

using enum ItemType;

namespace {

class BoutTest : public GameTest {
 protected:
  // LanternRewardSeen is what opens the ring, and the peel is what trips the wrestler once he
  // leans. The settle lets the entrance finish before a finger goes down.
  void begin(const platform::HeadlessOptions& options = {}) {
    startInGrove({.done = {ConditionType::LanternRewardSeen}, .holding = {BananaPeel}}, options);
    open<Ring>();
    play("settle");
  }
};

TEST_F(BoutTest, OneFingerWinsOnEitherSideAndOnEveryScreen) {
  for (const auto& screen : {platform::HeadlessOptions{}, TABLET, TALL_PHONE}) {
    // A finger at x 160 gives picture 1, and one at 480 gives picture 2.
    for (const auto& [x, picture] : {std::pair{"160", "1"}, std::pair{"480", "2"}}) {
      begin(screen);
      // The finger is lifted two seconds before the peel is used, so the lean has to outlast the
      // hold for one finger to be enough.
      play(std::string("hold ") + x + " 760 1; wait 2; use BananaPeel touch; expect shown " + picture + "/banana");
      play("expect used BananaPeel; expect view Takeyabu");
    }
  }
}

TEST_F(BoutTest, ThePeelIsRefusedUnlessHeLeansFully) {
  // No touch at all, a hold that is too short, and a full hold after which the peel comes 3.1
  // seconds later, when he has straightened up.
  for (const std::string before : {"wait 1", "hold 480 760 0.4", "hold 480 760 1; wait 3.1"}) {
    SCOPED_TRACE(before);
    begin();
    play(before + "; use BananaPeel touch; wait 5; expect not used BananaPeel");
    EXPECT_EQ(node("sumo").opacity(), 255);
  }
}

TEST_F(BoutTest, HeStampsBackFromADeepLeanAndCanBeMadeToLeanAgain) {
  begin();
  // A short hold gives a shallow lean, from which he returns without a stamp.
  play("hold 160 760 0.2; wait 2");
  EXPECT_EQ(timesPlayed(fileName::BOMB2), 0);
  play("hold 160 760 1; wait 5; expect not shown 1");
  EXPECT_EQ(timesPlayed(fileName::BOMB2), 1);
  play("select BananaPeel; hold 480 760 1; tap touch; expect used BananaPeel");
}

TEST_F(BoutTest, TwoFingersTripHimOnlyOnce) {
  // Walks in through RingView instead of calling begin, so that is the view to which the won bout
  // must return.
  startInGrove({.done = {ConditionType::LanternRewardSeen}, .holding = {BananaPeel}});
  play("face left; go ring touch; settle");
  // The first finger is sent to the stage directly and stays down, while the script drags the peel
  // with another.
  const engine::Touch hold{node("touch").screenBox().center() + Vec2{30, 0}, 1};
  engine::stage().touchBegan(hold);
  play("wait 1; drag @BananaPeel touch; wait 0.1");
  // Lifted after the peel has landed: this end of a touch must not trip him again.
  engine::stage().touchEnded(hold);
  play("wait 6; expect used BananaPeel; expect view RingView");
  EXPECT_EQ(timesPlayed(fileName::DOWN_MAN), 1);
}

TEST_F(BoutTest, ATiltLeansHimAndIsRememberedForTheHint) {
  begin();
  // Too slight a tilt: he does not lean, and it does not count as proof that the device can be
  // tilted.
  engine::stage().tilt({0.15f, 0});
  play("wait 1; expect not shown 1 2");
  EXPECT_FALSE(DataManager::getInstance().canAcceleration());
  engine::stage().tilt({-0.5f, 0});
  EXPECT_TRUE(DataManager::getInstance().canAcceleration());
  // The stage stays tilted, so he still leans after five seconds, unlike after a hold.
  play("wait 5; use BananaPeel touch; expect shown 1/banana");
}

}  // namespace
