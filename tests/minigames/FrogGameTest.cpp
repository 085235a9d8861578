// The lily-pad puzzle: a level that cannot be won or wins itself, and a run that leaves the game stuck.
#include "minigames/frog/FrogGame.h"

#include "minigames/MiniGameTest.h"

namespace {

using Landing = LilyPond::Landing;
/// The arrow that each pad needs.
using Route = std::map<Cell, Heading>;

// Tries all the headings on each pad, depth first, and collects the arrows of every run that wins.
// Pond and route are passed by value, so a branch cannot disturb its siblings.
void findRoutes(LilyPond pond, Heading heading, Route route, std::vector<Route>& found) {
  const Landing landing = pond.hop(heading);
  if (landing == Landing::Won) found.push_back(route);
  // A win or a lost run ends the branch; only a landing on a pad needs another arrow.
  if (landing != Landing::Pad) return;
  for (const Heading next : HEADINGS) {
    // Overwrites the heading tried before it, so a single route serves every heading in turn.
    route[pond.frog] = next;
    findRoutes(pond, next, route, found);
  }
}

class FrogGameTest : public MiniGameTest<FrogGame, GameLayer::GameType::FROG> {
 protected:
  FrogGameTest() : MiniGameTest(DataManager::FROG_GAME) {}

  /// Answers the number of pads.
  std::size_t winLevel() {
    const LilyPond pond = view().freshPond();
    std::vector<Route> routes;
    findRoutes(pond, pond.firstHop, {}, routes);
    // A second route would make the puzzle ambiguous, and none would make it impossible.
    EXPECT_EQ(routes.size(), 1u);
    int turns = 0;
    for (const auto& [cell, heading] : routes.at(0)) {
      const std::string pad = "base/root/" + std::to_string(pond.spots.numberOf(cell));
      // The pad is turned one tap at a time until its arrow points the way the route needs; the
      // pause lets the rotation change before it is read again.
      for (; headingOf(node(pad).rotation()) != heading; ++turns) play("tap " + pad + "; wait 0.15");
    }
    EXPECT_GT(turns, 0) << "the arrows win as they are laid out";
    play("tap base/root/kaeru");
    // Allows a second for each hop and a little more for the end: a route of five pads waits 6.5
    // seconds.
    wait(static_cast<float>(routes[0].size()) + 1.5f);
    return routes[0].size();
  }
};

TEST_F(FrogGameTest, EveryLevelHasOneRouteWhichIsLongerThanTheLast) {
  startStory({}, TABLET);
  std::size_t previous = 0;
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    // The third level ends the story's part of the game, so the bonus levels need a start of their
    // own with a record of 3.
    if (level == 4) startBonus(3, TABLET);
    const std::size_t pads = winLevel();
    EXPECT_GT(pads, std::exchange(previous, pads));
    // The record stops at 4, so winning the fifth level leaves it unchanged.
    EXPECT_EQ(record(), std::min(level, 4));
    wait(1);
    if (level == 5) play("expect shown clear");
    wait(2);
    EXPECT_EQ(isOpen(), level != 3 && level != 5);
    EXPECT_EQ(isDone(ConditionType::FrogGameWon), !isOpen());
    EXPECT_FALSE(Player::isInputBlocked());
  }
}

TEST_F(FrogGameTest, TheGoalCountsOnlyAfterEveryPadAndALostRunUndoesTheTurns) {
  startStory();
  play("tap base/root/5; wait 0.2; tap base/root/5; wait 0.2; tap base/root/5; wait 0.2");
  // Pads vanish during the run, 4 before 5. The run is lost, and settling has to bring back the
  // layout from before the taps.
  play("tap base/root/kaeru; wait 4.1; expect not shown base/root/4; wait 0.2; expect not shown base/root/5; settle");
  EXPECT_EQ(record(), 0);
  EXPECT_EQ(timesPlayed(fileName::DIVING), 1);
  EXPECT_EQ(node("base/root/5").rotation(), 90);
  // The story can still be won after the lost run.
  play("wait 1; include games/frog-story.play");
}

TEST_F(FrogGameTest, ATapOnTheVanishedFrogBetweenLevelsDoesNothing) {
  startBonus(3);
  winLevel();
  play("settle");
  // The frog is gone after a win, so the tap goes to the place where it stood.
  player().tap(player().centerOf("base/root/kaeru"));
  EXPECT_FALSE(Player::isInputBlocked());
}

TEST_F(FrogGameTest, QuittingRightAfterTheStorysWinDoesNotLeadIntoTheBonusLevels) {
  startStory();
  for (int level = 1; level <= 3; ++level) {
    // Gives the next level time to appear, since winLevel returns while the last win is still
    // playing out.
    wait(3);
    winLevel();
  }
  killAndResume();
  // The kill comes before the win is entered in the progress, so opening the game again must offer
  // a story level and not a bonus one.
  ASSERT_FALSE(isDone(ConditionType::FrogGameWon));
  openGame();
  winLevel();
  play("expect done FrogGameWon");
}

}  // namespace
