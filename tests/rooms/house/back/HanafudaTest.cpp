/*
 * Plays the three card boards by tapping numbered cards in pairs and checks what happens around
 * each pair: wrong ones turn back, input stays blocked while cards move, and a finished board
 * gives way to the next. Each test enters at the board it needs through the conditions it marks as
 * done. The last board ends in a prize box, and the final test covers found cards that still have
 * to be placed.
 */
#include "rooms/house/back/HanafudaView.h"
#include "support/GameTest.h"

using enum ConditionType;

namespace {

using HanafudaTest = GameTest;

TEST_F(HanafudaTest, AWrongPairTurnsBackAndLeavesTheMatchedOnes) {
  startInHouse();
  open<HanafudaView>();
  // Tapping 2 twice does not pair it with itself, so 5 completes the wrong pair. Both are still
  // face up after 0.9 s and face down after 1.3 s.
  play("go 1/touch_1 1/touch_8 1/touch_2 1/touch_2 1/touch_5; wait 0.9; expect shown 1/front_2 1/front_5");
  EXPECT_TRUE(Player::isInputBlocked());
  play("wait 0.4; expect not shown 1/front_2 1/front_5; expect shown 1/back_2 1/back_5 1/front_1 1/front_8");
  EXPECT_EQ(timesPlayed(fileName::INCORRECT), 1);
  EXPECT_FLOAT_EQ(node("1/front_8").scale(), 0.75f);
}

TEST_F(HanafudaTest, TheFirstBoardCannotBeWonWithACardMissing) {
  startInHouse({.done = {SuitcaseCardPlaced}});
  open<HanafudaView>();
  // With 1 and 8, 2 and 6, and 5 and 7 matched, card 3 is left over because card 4 is not on the
  // board.
  play("go 1/touch_1 1/touch_8 1/touch_2 1/touch_6 1/touch_5 1/touch_7 1/touch_3; wait 3");
  play("expect not shown 1/back_4 1/touch_4; expect not done CardBoard1Won");
}

TEST_F(HanafudaTest, InputIsHeldFromTheLastPairUntilTheNextBoardIsDealt) {
  startInHouse({.done = {CardBoard1Won}});
  open<HanafudaView>();
  play("go 2/touch_1 2/touch_8 2/touch_2 2/touch_10 2/touch_3 2/touch_5 2/touch_4 2/touch_7 2/touch_6 2/touch_9");
  // Probing each tenth up to 2.8 s catches even a short gap in the block between two animations;
  // by 3.1 s the next board must take touches.
  for (int tenth = 1; tenth <= 28; ++tenth) {
    wait(0.1f);
    ASSERT_TRUE(Player::isInputBlocked()) << tenth;
  }
  play("wait 0.3; expect not shown 2 card2; expect shown 3/back_12");
  EXPECT_FALSE(Player::isInputBlocked());
}

TEST_F(HanafudaTest, BackFromThePrizeLeadsToTheHubWhichThenOpensTheBox) {
  startInHouse({.done = {CardBoard1Won, CardBoard2Won}});
  play("face back; tap center; go 3/touch_1 3/touch_7 3/touch_2 3/touch_8 3/touch_3 3/touch_10");
  play("go 3/touch_4 3/touch_9 3/touch_5 3/touch_11 3/touch_6 3/touch_12; expect view HanafudaBox");
  play("back; expect view House; tap center; expect view HanafudaBox; expect not shown item open");
}

TEST_F(HanafudaTest, CardsFoundBeforeAQuitArriveUnderABlockAndTheViewClosesOnce) {
  startInHouse({.done = {SuitcaseCardFound, SobaCardFound}});
  play("face back; tap katana");
  open<HanafudaView>();
  for (int second = 1; second <= 5; ++second) {
    wait(1);
    EXPECT_TRUE(Player::isInputBlocked()) << second;
  }
  play("expect shown 1/back_3 1/back_4; expect done SuitcaseCardPlaced SobaCardPlaced; settle; expect view KatanaView");
}

}  // namespace
