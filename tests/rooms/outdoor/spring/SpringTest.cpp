/*
 * Plays the rooms around the spring in a headless game through short script lines that tap, drag,
 * wait and check. Tests start from a new game in the grove with chosen progress. The waits belong
 * to the checks: several lines look just before and just after a change to pin down when it
 * happens. Where a script line isn't enough, such as for a node's exact scale, the test reads the
 * node itself.
 */
#include "core/DataManager.h"
#include "engine/Engine.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

using SpringTest = GameTest;

const Given SPRING_OPEN{.done = {CartMoved}, .used = {Caster}};
const Given BONUS_STAGE{.done = {StoryCleared, CartMoved, FrogGameWon},
                        .used = {Caster, PipeCork, NinjaSword, Cucumber, Glue, EmptyInkstone}};

// Takes its progress by value, so the shared constants stay as they are. The given items replace
// the held list instead of adding to it.
Given holding(Given progress, std::vector<ItemType> items) {
  progress.holding = std::move(items);
  return progress;
}

TEST_F(SpringTest, TheStoryDeedsCanBePlayed) {
  startInGrove({.done = {GateOpened}, .holding = {Caster, Carrot, PipeCork}});
  // The order counts, because one game plays the whole list: the caster has to be fitted before
  // the cart can move, and the frog game has to be won before the pond takes the cucumber.
  for (const std::string deed :
       {"open-tool-box", "fit-caster", "move-cart", "open-white-box", "look-at-bottles", "look-at-banners",
        "feed-rabbit", "win-frog-game", "feed-kappa", "plug-pipe", "take-ninja-sword"}) {
    play("include story/" + deed + ".play");
  }
}

TEST_F(SpringTest, TheBonusDeedsCanBePlayed) {
  startInGrove(holding(BONUS_STAGE, {HotSauce}));
  for (const std::string deed :
       {"unmask-ninja", "take-hammer", "take-match-stick", "open-tool-box", "chase-crane", "open-white-box"}) {
    play("include bonus/" + deed + ".play");
  }
}

TEST_F(SpringTest, TheBrokenCartStaysPutAndTakesOnlyItsCaster) {
  startInGrove({.holding = {Carrot}});
  play("face right; tap onsen; settle; drag 20 900 620 900; wait 2; expect not done CartMoved");
  play("tap touch; expect view Caster; use Carrot touch; wait 3; expect not used Carrot; expect view Caster");
}

TEST_F(SpringTest, TheMendedCartRollsOnceTheWayItIsDragged) {
  startInGrove({.used = {Caster}});
  play("face right; tap onsen; tap touch; wait 1; expect view OnsenGate; expect not shown cart_down");
  const Node& cart = node("cart_only");
  const float start = cart.x();
  // This pull is 180 units, which leaves the cart where it is. In the next line the finger is 181
  // to the left of its start at 139 and 300 at 20, yet the cart must travel one length of 500, not
  // two.
  play("drag 320 600 500 600; wait 2");
  EXPECT_EQ(cart.x(), start);

  play("press 320 600; move 420 600; move 139 600; move 20 600; release; wait 1.2; expect not done CartMoved");
  EXPECT_NEAR(cart.x(), start - 500, 0.1);
  play("expect view OnsenView; expect done CartMoved; back; expect view Takeyabu");
}

TEST_F(SpringTest, AFingerLeftOnTheRollingCartOpensNoSecondSpring) {
  startInGrove({.used = {Caster}});
  // A pull of 200 sets the cart rolling while the finger stays down. If a second view had opened
  // on top of the first, one back would land on the spring and not on Takeyabu.
  play("face right; tap onsen; settle; press 220 600; move 420 600; wait 2; release; back; expect view Takeyabu");
}

TEST_F(SpringTest, CorkingThePipeBringsTheNinjaOutBehindACurtain) {
  startInGrove(holding(SPRING_OPEN, {PipeCork}));
  play("face right; go onsen floor; wait 1; expect view OnsenView; expect not shown ninja katana");
  play("go onsen bamboo; select PipeCork; tap touch; wait 4.3; expect not view Onsen");
  play("wait 0.4; expect not view OnsenBamboo; expect shown not; expect not shown bamboo");
  play("back; expect shown ninja katana; tap floor; take NinjaSword item; back");
  play("expect shown ninja; expect not shown katana bamboo");
}

TEST_F(SpringTest, ThreeTapsMoveEachBottleOffItsCupsUntilTheNextVisit) {
  startInGrove(SPRING_OPEN);
  play("face right; go onsen onsen liquor");
  for (const std::string bottle : {"1", "2", "3", "4"}) {
    const Vec2 cups = node(bottle).screenBox().center();
    for (int tap = 0; tap < 3; ++tap) play("tap " + bottle + "; wait 0.6");
    EXPECT_NEAR(node(bottle).scale(), 0.58, 0.001);
    EXPECT_FALSE(node(bottle).containsPoint(cups));
  }
  play("back; tap liquor");
  EXPECT_EQ(node("1").scale(), 1);
}

TEST_F(SpringTest, InTheBonusStageTheBathIsClosedAndTheHammerGoesFromEveryView) {
  Given progress = BONUS_STAGE;
  progress.done.push_back(ShadowCloneGameWon);
  startInGrove(progress);
  play("face right; go onsen onsen; wait 1; expect view OnsenView; expect shown hammer; expect not shown ninja");
  play("go floor touch; take BonusHammer item; back; expect not shown hammer");
  play("back; expect not shown hammer; expect shown sumo_down");
}

TEST_F(SpringTest, ACloneEndsTheVisitButTheTurnIsKept) {
  startInGrove(BONUS_STAGE);
  // At 1 second after the third pick the next round is still hidden, at 1.7 the clone shows, and
  // by 2.1 the visit has ended. Coming back resumes at `2/1` instead of `0`, so the earlier picks
  // still count.
  play("face right; go onsen 0/touch 1/touch 2/3; wait 1; expect not shown 2/1 2/2 2/3 2/action");
  play("wait 0.7; expect shown 2/touch 2/action; wait 0.4; expect not view OnsenKagebunshin");
  play("tap onsen; wait 0.5; expect not shown 0 2; expect shown 2/1");
  play("tap 2/touch; expect not done ShadowCloneGameWon; expect not shown onsen fish box; tap 3/touch");
  play("tap fish; expect view CarpBanner; back; tap box; expect view WhiteBox; back");
  play("expect shown item; tap onsen; take BonusHammer item; back; expect not shown item");
}

TEST_F(SpringTest, OnlyAHungryRabbitChasesAPokerAway) {
  startInGrove({.holding = {Caster, Carrot}});
  play("face right; go rabbit touch; expect shown angry; wait 1.1; expect not view Rabbit");
  play("tap rabbit; use Caster touch; wait 2; expect not shown angry; expect not used Caster");
  const float resting = node("touch").parent()->scale();
  play("use Carrot touch; take Cucumber; tap touch; wait 2; expect view Rabbit; expect not shown angry");
  EXPECT_FLOAT_EQ(node("touch").parent()->scale(), resting);
  play("back; tap rabbit; expect shown carrot face");
}

TEST_F(SpringTest, ThePondOffersTheNextLevelAndRefusesTheCucumberUntilTheGameIsWon) {
  startInGrove({.holding = {Cucumber}});
  // Set after the start, which creates a new game, and before the pond opens. A stored 1 makes the
  // pond show `2`.
  engine::preferences().setInt(DataManager::FROG_GAME, 1);
  play("face right; tap pond; expect shown 2; expect not shown 1 3 kappa crane");
  play("use Cucumber touch; wait 3; expect not used Cucumber; tap touch; expect view GameLayer");
}

TEST_F(SpringTest, TheKappaAndTheCraneKeepTheGameClosed) {
  startInGrove({.done = {FrogGameWon}});
  play("face right; go pond touch; wait 1; expect view KappaPond; expect shown kappa; expect not shown 1 kyuri");

  startInGrove(holding(BONUS_STAGE, {HotSauce}));
  play("face right; go pond touch; wait 1; expect view KappaPond; expect not shown kappa kyuri");
  play("select HotSauce; tap touch; wait 3.3; expect shown crane");
  // Full white covers the screen while the crane is still there, so its removal within the next
  // 0.4 seconds is hidden.
  EXPECT_EQ(node("/white").opacity(), 255);
  play("wait 0.4; expect not shown crane; expect shown 1 2 3; tap touch; expect view GameLayer");
}

TEST_F(SpringTest, TheCushionsGuardTheToolBoxOnEveryVisit) {
  startInGrove();
  play("face right; tap red; expect not shown matchStick button; settle");
  // Both taps hit the same spot: the first only shifts the cushion, the second reaches the box.
  // After coming back the cushion is in place again, so a single tap no longer opens it.
  play("tap 350 460; wait 0.2; expect not view ToolBox; tap 350 460; expect view ToolBox; back; wait 1");
  EXPECT_EQ(node("zabuton").scale(), 1);
  play("tap 350 460; wait 1; expect view ToolBoxView");
}

TEST_F(SpringTest, ABoxKeepsItsBonusItemOutOfTheStory) {
  startInGrove({.done = {CartMoved, WhiteBoxSolved, WhiteBoxOpened}, .used = {Caster}});
  play("face right; go onsen box; expect not shown suzuri button; tap touch");
  play("expect shown open suzuri; expect not shown binoculars");
}

}  // namespace
