/*
 * Checks what the grove shows on its facings as the story goes on, and the things there that move
 * by themselves. A table pairs progress with the nodes that must and must not be shown. The birds
 * and the crane run on timers, so their tests depend on exact waits.
 */
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;
using TakeyabuTest = GameTest;

TEST_F(TakeyabuTest, FacingsFollowTheProgress) {
  // The last two fields are lists of node names separated by spaces, pasted as they are into the
  // script.
  struct Case {
    Given progress;
    std::string facing;
    std::string shown;
    std::string hidden;
  };
  // Naming the hidden nodes matters as much as the shown ones, since many are two states of one
  // thing: the cart is either "cart_down" or "cart", and both at once would be wrong.
  const std::vector<Case> cases{
      {{}, "front", "car dango carp cork bamboo tengu ghost chouchin", "crane oldman open leaf bond cat button"},
      {{.used = {Glue, Corkscrew, Racket, Charm, Fan}}, "front", "bond cat", "cork tengu ghost"},
      {{.used = {Glue, BrokenSword, StrollerSpanner}}, "front", "leaf open", "bond bamboo"},
      {{.done = {StoryCleared}, .used = {StrollerSpanner}}, "front", "crane button", "car open carp dango oldman"},
      {{.done = {StoryCleared}, .used = {BonusBowWithArrow, HotSauce}}, "front", "oldman god carp", "crane"},
      {{}, "back", "close", "open moon cats ninja ofuda money"},
      {{.done = {GateOpened, PressOpened}, .used = {BlankPaper}}, "back", "open ofuda", "close money"},
      {{.done = {StoryCleared}, .used = {BlankPaper, Charm, BonusPaper}}, "back", "moon cats ninja money", "ofuda"},
      {{}, "right", "cart_down 1", "cart kappa fish carp 2 3"},
      {{.done = {FrogGameWon}, .used = {Caster, PipeCork}}, "right", "cart kappa fish ninja_sword", "cart_down 1"},
      {{.done = {StoryCleared, FrogGameWon}}, "right", "carp ninja_kagebunshin sumo_down", "kappa 1"},
      {{}, "left", "bamboo object", "sumo open net spanner"},
      {{.done = {LanternsSolved}, .used = {NinjaSword}}, "left", "sumo open spanner", "object bamboo hammer"},
      {{.done = {LanternsSolved}, .used = {BananaPeel}}, "left", "sumo_down hammer", "sumo"},
  };
  for (const auto& [progress, facing, shown, hidden] : cases) {
    SCOPED_TRACE(facing + ": " + shown);
    startInGrove(progress);
    play("face " + facing + "; expect shown " + shown + "; expect not shown " + hidden);
  }
}

TEST_F(TakeyabuTest, OnlyTheBonusStageTurnsToTheHouse) {
  // Makes one turn to the left after a fresh start. In the bonus stage that turn lands on "stage"
  // where it otherwise lands on "left", so the extra facing sits between the two.
  const auto facingBeforeFront = [this](const Given& progress) {
    startInGrove(progress);
    play("tap /footer/left; settle");
    return Player::topView()->currentFacing().name();
  };
  EXPECT_EQ(facingBeforeFront({}), "left");
  EXPECT_EQ(facingBeforeFront({.done = {StoryCleared}}), "stage");
}

TEST_F(TakeyabuTest, TheWholeFlockIsOnScreenInOrderOnEveryPass) {
  startInGrove();
  play("face back; expect shown 5");
  wait(1.1f);
  for (int pass = 0; pass < 3; ++pass) {
    // Carries the order check along the row: a bird must be more than 64 to the right of the one
    // before it, and the first merely inside the left edge.
    float leftLimit = 0;
    for (const char* bird : {"1", "2", "3", "4", "5"}) {
      SCOPED_TRACE(bird);
      EXPECT_TRUE(isShown(bird));
      EXPECT_GT(node(bird).x(), leftLimit);
      EXPECT_LT(node(bird).x(), 640);
      leftLimit = node(bird).x() + 64;
    }
    // Reading positions takes no game time, so the looks fall about 15.4 seconds apart. This has
    // to match the birds' round, or a later look would catch them partly off the screen.
    wait(15.4f);
  }
}

TEST_F(TakeyabuTest, TheCraneComesRoundAgain) {
  startInGrove({.done = {StoryCleared}});
  wait(13);
  play("tap crane; expect view CraneFlyingView");
}

TEST_F(TakeyabuTest, TheMoonOpensOnlyToTheBinocularsOnItsOwnFacing) {
  startInGrove({.done = {StoryCleared}, .holding = {Binoculars, BonusPaper}});
  // The binoculars are only held here, first with nothing selected and then with the wrong item,
  // and neither tap may open the moon.
  play("face back; tap moon; select BonusPaper; tap moon; wait 1; expect view Takeyabu");
  // Read while the moon's own facing is in front. The binoculars are then dropped on the same spot
  // facing left, where the position alone must not be enough.
  const Vec2 moon = node("moon").screenBox().center();
  play("face left; drag @Binoculars " + std::to_string(moon.x) + " " + std::to_string(moon.y));
  play("wait 2; expect not view MoonRabbits");
  play("home; include bonus/look-at-moon.play; expect not used Binoculars");
}

}  // namespace
