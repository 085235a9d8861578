/*
 * Checks what the pot's two sliding doors cover at each stage and how far a piece of oden can be
 * dragged. The doors are judged by geometry, since a pickup behind one can still count as shown.
 */
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

class OdenTest : public GameTest {
 protected:
  // Tests only the pickup's middle, against both doors, so one that merely pokes out at the side
  // still counts as covered.
  static bool isBehindADoor(const std::string& pickup) {
    const Vec2 middle = node(pickup).screenBox().center();
    return node("left").containsPoint(middle) || node("right").containsPoint(middle);
  }
};

TEST_F(OdenTest, TheLeftLockNeverUncoversTheSpanner) {
  startInHouse();
  play("go potView left; enter 2 1 1 2 2 1; expect done OdenLeftOpened; wait 2");
  EXPECT_FALSE(isBehindADoor("lid"));
  EXPECT_TRUE(isBehindADoor("spanner"));
  play("tap left; wait 1");
  EXPECT_TRUE(isBehindADoor("spanner"));
  play("tap right; expect view OdenViewRightInput");
}

TEST_F(OdenTest, TheBonusStageEmptiesThePotAndLocksTheRightDoorAgain) {
  startInHouse({.done = {OdenRightSolved, OdenRightOpened}}, TABLET);
  play("go potView right; wait 1; expect shown pod; expect not shown battery right/button");
  EXPECT_FALSE(isBehindADoor("spanner"));

  startInHouse({.done = {OdenRightSolved, OdenRightOpened, StoryCleared}});
  play("go potView; expect not shown pod; expect shown right/button; go right; expect view OdenViewRightInput2");
  play("back; go touch; expect not shown oden particle");
}

TEST_F(OdenTest, APieceFollowsTheFingerButStaysInThePot) {
  startInHouse();
  play("go potView touch; settle");
  const Vec2 start = node("oden/4").position();
  play("swipe oden/4 40 20");
  EXPECT_EQ(node("oden/4").position(), (start + Vec2{40, 20}));
  play("swipe oden/4 380 300");
  // The piece stops at the limits on both axes. This drag ends at the upper ones, 440 and 800, and
  // the next, which would reach 40 and 400, stops at 180 and 570.
  EXPECT_EQ(node("oden/4").position(), (Vec2{440, 800}));
  play("swipe oden/4 -400 -400");
  EXPECT_EQ(node("oden/4").position(), (Vec2{180, 570}));
}

}  // namespace
