/*
 * Times the pruning and the unlocking of the box, and checks that the shears go only when the
 * drink is taken.
 */
#include "support/GameTest.h"

namespace {

using enum ItemType;
using BonsaiTest = GameTest;

TEST_F(BonsaiTest, PruningSnipsInTheDarkAndTradesOnlyAtTheEnd) {
  startInHouse({.holding = {Shears}});
  play("go bonsaiView bonsai; use Shears touch; wait 5.5; expect not shown item action; expect not used Shears");
  EXPECT_EQ(timesPlayed(fileName::SCISSORS), 3);
  play("take TapiocaDrink; expect used Shears; back; expect not shown tapioca");
}

TEST_F(BonsaiTest, TheBlackBoxNeedsTheKeyOnce) {
  startInHouse({.holding = {Key, Shears}});
  play("go bonsaiView box touch; use Shears touch; wait 7; expect not shown open item");
  play("use Key touch; wait 5.5; expect not shown open");
  // The kill comes before the box has been seen open. Taking the rope without using the key again
  // proves that the unlocking was kept.
  killAndResume();
  play("go bonsaiView box touch; take Rope item");
  play("back; go box; expect not shown open; tap touch; expect shown open; expect not shown item");
}

}  // namespace
