// The serving game: a stage too fast for a person, a dish taken by the wrong customer, and a miss that is not forgiven.
#include "minigames/sushi/SushiGame.h"

#include "engine/Label.h"
#include "minigames/MiniGameTest.h"
#include "overlays/MemoManager.h"

namespace {

// Plays the serving game by touch and checks what it leaves behind: plates eaten, the record and
// the count of misses. Whole stages run from play scripts, while firstPlate and drag serve one
// dish by hand where the exact target matters. Plates and customers are matched by their node
// tags. Only the tea rules are tested on a SushiCounter of their own, away from the screen.
class SushiGameTest : public MiniGameTest<SushiGame, GameLayer::GameType::SUSHI> {
 protected:
  SushiGameTest() : MiniGameTest(DataManager::SUSHI_GAME) {}

  Node& firstPlate() {
    // Existing is not enough: the plate must also have come in below x 600 before a test takes
    // hold of it.
    player().waitUntil([] { return view().find("plate") != nullptr && view().child("plate").x() < 600; },
                       [] { return "no plate comes"; });
    return view().child("plate");
  }

  void drag(const Node& dish, const Node& customer) {
    player().drag(dish.screenBox().center(), customer.screenBox().center());
    // Gives the drop time to be accepted or sent back before the caller looks at the result.
    wait(0.3f);
  }
};

TEST_F(SushiGameTest, APersonsPaceWinsEveryStageWithAGoal) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    startStory({}, {.seed = seed});
    play("include games/sushi-story.play");
    EXPECT_GE(timesPlayed(fileName::EAT), 16);
    EXPECT_EQ(record(), 1);
    for (const int stage : {1, 2}) {
      startBonus(stage, {.screen = (stage == 1 ? TABLET : TALL_PHONE).screen, .seed = seed});
      play("serve");
      // The story leaves the record at 1, so bonus stage 1 must raise it to 2 and stage 2 to 3.
      ASSERT_EQ(record(), stage + 1);
      play("expect shown clear; expect view Takeyabu");
    }
  }
}

TEST_F(SushiGameTest, AfterTheWinThePrizeWaitsAndNoPlateComes) {
  startStory({.done = {ConditionType::ServingGameWon}});
  wait(10);
  EXPECT_EQ(view().find("plate"), nullptr);
  play("tap /menu; tap /MenuLayer.csb/close; wait 2");
  EXPECT_TRUE(MemoManager::canShowMemo);
  play("tap item; expect view SushiLane");
}

TEST_F(SushiGameTest, WhatACustomerDidNotAskForGoesBack) {
  startStory();
  Node& plate = firstPlate();
  // A customer whose tag equals the plate's would accept it. If people/1 has that tag, people/2 is
  // the wrong customer needed here.
  const Node& other = node(node("people/1").tag() == plate.tag() ? "people/2" : "people/1");
  drag(plate, other);
  drag(node("yunomi"), other);
  // Both dishes must be back where they rest, the plate at belt height and the cup at its own
  // place.
  EXPECT_EQ(plate.y(), 720);
  EXPECT_EQ(node("yunomi").position(), (Vec2{320, 528}));
  EXPECT_EQ(timesPlayed(fileName::EAT) + timesPlayed(fileName::DRINK), 0);
  // The same plate now goes to its own customer, which shows that the refusal did not spoil it.
  drag(plate, *node("people").findByTag(plate.tag()));
  EXPECT_EQ(timesPlayed(fileName::EAT), 1);
}

TEST_F(SushiGameTest, OneCustomerAtATimeWaitsForTeaAndTakesNoSushiMeanwhile) {
  startInGrove();
  SushiCounter counter(0, 0);
  while (!counter.wantsTea(1)) counter.changeRequest(1);
  // One request might miss tea by chance, so customer 2 is asked twenty times while customer 1
  // still waits.
  for (int plate = 0; plate < 20; ++plate) {
    counter.changeRequest(2);
    EXPECT_FALSE(counter.wantsTea(2));
  }
  // Customer 1 is offered exactly what it ordered, so only the unserved tea can be the reason for
  // refusing.
  EXPECT_FALSE(counter.wantsSushi(1, counter.orderOf(1)));
  counter.serveTea(1);
  EXPECT_TRUE(counter.wantsSushi(1, counter.orderOf(1)));
}

TEST_F(SushiGameTest, UpToThreeMissesShortenTheStageButLeavingDoesNot) {
  startStory();
  play("back");
  // The story's first game was left with back. Had that counted, the first miss would read 2
  // instead of 1. The fourth miss stays at 3, the limit.
  for (const int misses : {1, 2, 3, 3}) {
    openGame();
    play("expect view Takeyabu; settle");
    EXPECT_EQ(SushiGame::missCount, misses);
  }
  openGame();
  play("serve; expect done ServingGameWon");
  // Without misses a win takes at least 16 plates, as the first test expects.
  EXPECT_LT(timesPlayed(fileName::EAT), 16);
  EXPECT_EQ(SushiGame::missCount, 0);
}

TEST_F(SushiGameTest, TheTwoBeltStageEndsWithTheScoreScroll) {
  startBonus(3);
  play("serve; expect view Takeyabu; wait 3.2");
  EXPECT_TRUE(Player::isInputBlocked());
  EXPECT_EQ(dynamic_cast<Label&>(node("/score")).text(), std::to_string(timesPlayed(fileName::EAT)) + " plates");
  EXPECT_EQ(record(), 3);
  play("tap /no; wait 1.6");
  EXPECT_EQ(Player::find("/score"), nullptr);

  openGame();
  play("expect shown /score");
  EXPECT_EQ(dynamic_cast<Label&>(node("/score")).text(), "0 plate");
  // Forgets earlier calls, so that the count below holds only what the tap on /yes causes.
  game->platform.hostCalls.clear();
  play("tap /yes");
  EXPECT_EQ(Player::find("/score"), nullptr);
  EXPECT_EQ(std::ranges::count(game->platform.hostCalls, "jumpUrl", &platform::HostCall::method), 1);
}

TEST_F(SushiGameTest, TheBeltStandsStillDuringTheFadeToTheTitle) {
  // Two places at the left end of the belt, where a plate that still moved could end the stage and
  // bring up the score.
  for (const float lastPlateX : {-10.f, -60.f}) {
    startBonus(3);
    Node& plate = firstPlate();
    play("tap /menu; tap /retry; wait 1");
    plate.setX(lastPlateX);
    play("tap /Yes; expect scene title; wait 5");
    EXPECT_EQ(Player::find("/score"), nullptr);
  }
}

}  // namespace
