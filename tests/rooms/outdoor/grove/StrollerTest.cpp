/*
 * Follows the stroller from its bolt to the move into the house, and the free walk both ways in
 * the bonus stage. The move is a long animation that begins once the spanner is used, so it is
 * also tested across a kill and under constant tapping.
 */
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;
using StrollerTest = GameTest;

TEST_F(StrollerTest, StaysShutWithoutItsSpanner) {
  startInGrove({.holding = {GardenSpanner}});
  play("go center; expect not shown open baby; go touch; use GardenSpanner touch; wait 12");
  play("expect view StrollerBolt; expect not used GardenSpanner");
  EXPECT_FALSE(isInHouse());
}

TEST_F(StrollerTest, UnboltingItLeadsIntoTheHouse) {
  startInGrove({.holding = {StrollerSpanner}});
  play("include story/unbolt-stroller.play");
  EXPECT_TRUE(isInHouse());
}

TEST_F(StrollerTest, TheMoveResumesAfterAQuitAndCannotBeInterrupted) {
  startInGrove({.holding = {StrollerSpanner}});
  play("go center touch; use StrollerSpanner touch; expect used StrollerSpanner");
  killAndResume();
  play("go center; expect shown baby");
  // Nine rounds of 0.4 seconds keep tapping while the move runs. Neither the bolt nor the grove
  // may come back into view in any of them.
  for (int attempt = 0; attempt < 9; ++attempt) {
    play("tap 320 600; tap 320 175; wait 0.4; expect not view StrollerBolt Takeyabu");
  }
  play("expect view House");
}

TEST_F(StrollerTest, TheBonusStageWalksInAndOutOfTheHouse) {
  startInGrove({.done = {StoryCleared}});
  play("include bonus/enter-house.play");
  EXPECT_TRUE(isInHouse());
  play("back; tap touch; expect view House; include bonus/leave-house.play");
  EXPECT_TRUE(isInGrove());
}

}  // namespace
