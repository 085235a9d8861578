// Pickups that come too early, twice or never, and a pond that leads to the wrong place.
#include "core/DataManager.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

using GardenTest = GameTest;

TEST_F(GardenTest, EveryDeedCanBePlayed) {
  // Each deed gets a fresh game holding just what it needs, so none can lean on an earlier one.
  // The Given beside the path is the least progress the script has to work with.
  const std::vector<std::pair<std::string, Given>> deeds{
      {"story/take-worm", {}},
      {"story/win-ice-game", {}},
      {"story/catch-fish", {.done = {IceGameWon}, .holding = {BaitedRod}}},
      {"story/open-stone-lantern", {}},
      {"story/solve-pawn-picture", {.holding = {Pawns}}},
      {"story/give-drink", {.done = {DollsSolved, RainStopped}, .holding = {DrinkWithStraw}}},
      {"story/unbolt-rocker", {.done = {DollsSolved, RainStopped}, .holding = {GardenSpanner}}},
  };
  for (const auto& [deed, progress] : deeds) {
    SCOPED_TRACE(deed);
    startInHouse(progress);
    play("include " + deed + ".play; expect view House");
  }
}

TEST_F(GardenTest, TheRainFallsInFrontOnlyOutOfDoors) {
  startInHouse();
  // The rain is looked for at each step: absent in the first view, present past the bridge, gone
  // in a close-up, back on leaving it, and gone again at home.
  play("face right; expect not shown /rain3; tap bridge; expect shown /rain3");
  play("go lantern touch; expect view LanternInput; expect not shown /rain3");
  play("back; expect shown /rain3 overcast; home; expect not shown /rain3");
}

TEST_F(GardenTest, TheWormIsOutOfReachUnderALowStone) {
  startInHouse();
  play("face right; go bridge stone");
  const Vec2 rest = node("stone").position();
  // A hold of 0.4 s does not lift the stone far enough to reach the worm, and a second later the
  // stone must be exactly where it began.
  play("hold touch 0.4; tap 320 510; wait 1; expect not got Worm");
  EXPECT_EQ(node("stone").position(), rest);
  // After 2 s of lifting, the worm can still be reached 0.8 s after the finger has gone.
  play("hold touch 2; wait 0.8; tap 320 510; expect got Worm");
}

TEST_F(GardenTest, TheWormCannotBeTakenTwice) {
  startInHouse();
  play("face right; go bridge stone; hold touch 2; take Worm worm; settle; wait 2");
  // With the worm out of the player's hands, a second pickup would show as an item held again. The
  // last check therefore wants it still counted as used after the tap.
  removeItem(Worm);
  play("hold touch 3");
  EXPECT_FALSE(node("worm").isTouchEnabled());
  play("tap 320 510; wait 1; expect used Worm");
}

TEST_F(GardenTest, TheUnlockedLanternShowsShutAndOpensAtATap) {
  // The lock is solved and the lantern counts as opened, but the close-up still starts shut and
  // waits for a tap, however long the player looks at it.
  startInHouse({.done = {StoneLanternSolved, StoneLanternOpened}});
  play("face right; go bridge lantern; wait 2; expect not shown open item");
  play("tap touch; take HouseGlue item; back; go lantern touch; expect shown open; expect not shown item");
}

TEST_F(GardenTest, TheBoltOnlyRocksUntilTheSpannerFreesTheKey) {
  startInHouse({.done = {DollsSolved, RainStopped}, .holding = {GardenSpanner, Knife}});
  play("face right; go bridge shishiodoshi touch; settle; use Knife touch; settle; expect not shown item open");
  // One rocking is heard before the spanner. The count is kept to prove that a tap after the bolt
  // is gone rocks nothing.
  const int rockings = timesPlayed(fileName::WATER_CLOSE);
  EXPECT_EQ(rockings, 1);
  play("use GardenSpanner touch; wait 2; expect not shown item bolt; settle; tap touch; wait 1");
  EXPECT_EQ(timesPlayed(fileName::WATER_CLOSE), rockings);
  // Quitting with the key uncovered but not taken must leave it there to be picked up.
  killAndResume();
  play("face right; tap bridge; expect shown down; tap shishiodoshi; expect shown open; take Key item");
}

TEST_F(GardenTest, TheStonesCountTheIceLevels) {
  struct Case {
    int record;
    std::vector<ConditionType> done;
    int stones;
  };
  // The stones shown are one more than the record while the game is unwon: record 1 shows stones 1
  // and 2 and hides 3. Winning clears them all, and solving the white box brings all three back.
  for (const auto& [record, done, stones] : std::vector<Case>{
           {0, {}, 1}, {1, {}, 2}, {2, {}, 3}, {3, {IceGameWon}, 0}, {0, {IceGameWon, BonusWhiteBoxSolved}, 3}}) {
    startInHouse({.done = done});
    // The record is written after the game has started and before the bridge view is entered, so
    // that view is built from the new value.
    engine::preferences().setInt(DataManager::SKATE_GAME, record);
    play("face right; go bridge bridge");
    for (int stone = 1; stone <= 3; ++stone) {
      EXPECT_EQ(isShown("stone_" + std::to_string(stone)), stone <= stones) << record << ", stone " << stone;
    }
  }
}

TEST_F(GardenTest, ABareHookComesUpEmpty) {
  startInHouse({.done = {IceGameWon}, .holding = {FishingRod}});
  play("face right; go bridge bridge pond; use FishingRod touch; wait 1.5; expect not shown action/worm");
  // Halfway through the cast the rod is at 700 with no worm on it; once settled it is at 1269 and
  // the rod is still the player's.
  EXPECT_FLOAT_EQ(node("action").y(), 700);
  play("settle; expect shown fish; expect not got PondFish; expect not used FishingRod");
  EXPECT_FLOAT_EQ(node("action").y(), 1269);
}

TEST_F(GardenTest, TheWomanKeepsHerDrink) {
  startInHouse({.done = {DollsSolved, RainStopped}, .holding = {DrinkWithStraw, TapiocaDrink}});
  // The drink without a straw is refused and gives no phone, though both drinks are held.
  play("face right; go bridge bridge darero; use TapiocaDrink touch; wait 3; expect not got Phone");
  play("use DrinkWithStraw touch; take Phone; back; expect shown tapioca");
  // The later tap makes her drink again, which is the second sound, but the phone must not come
  // back.
  play("tap darero; wait 1.5; expect shown tapioca; expect not shown phone");
  EXPECT_EQ(timesPlayed(fileName::DRINK), 2);
}

class BonusGardenTest : public GameTest {
 protected:
  // Runs before each test and enters the house by way of the grove, with the ice game already won
  // and the rain stopped.
  void SetUp() override {
    startInGrove({.done = {StoryCleared, HowToMoveCardSeen, HouseOpeningSeen, IceGameWon, DollsSolved, RainStopped}});
    play("include bonus/enter-house.play");
  }
};

TEST_F(BonusGardenTest, TheBallsDriftUntilTheirLockIsSolved) {
  play("include bonus/look-at-balls.play; go bridge bridge pond");
  // Each vector is the way a ball must drift. The dot product below keeps only the movement along
  // it: ball 3 must sink by more than 900 in 5 s, and rising would give a negative number.
  for (const auto& [ball, way] : {std::pair{"1", Vec2{-1, 0}}, {"2", {1, 0}}, {"3", {0, -1}}, {"4", {0, 1}}}) {
    const Vec2 start = node(ball).position();
    wait(5);
    const Vec2 travelled = node(ball).position() - start;
    EXPECT_GT(travelled.x * way.x + travelled.y * way.y, 900) << ball;
    // With the 5 s above, this spaces the measurements 7 s apart.
    wait(2);
  }
  complete(BonusWhiteBoxSolved);
  // With the lock solved, the pond leads to the ice game instead of the balls.
  play("back; tap pond; expect view GameLayer");
}

TEST_F(BonusGardenTest, TheCrackerIsEatenInOrderAndComesBack) {
  // Two touches remove pieces 1 and 2. Three more finish the cracker, and the last of the four
  // below brings all five back.
  play("include bonus/look-at-cracker.play; go shogi zabuton touch touch");
  play("expect not shown 1 2; expect shown 3 4 5; go touch touch touch touch; expect shown 1 2 3 4 5");
}

}  // namespace
