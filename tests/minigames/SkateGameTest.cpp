// The ice-slide puzzle: a hint that does not lead to the goal, and gestures that are taken for each other.
#include "minigames/skate/SkateGame.h"

#include <deque>
#include <set>

#include "minigames/MiniGameTest.h"
#include "overlays/MemoManager.h"

namespace {

const std::string BOARD = "base/root/base/";

class SkateGameTest : public MiniGameTest<SkateGame, GameLayer::GameType::SKATE> {
 protected:
  SkateGameTest() : MiniGameTest(DataManager::SKATE_GAME) {}

  /// What the skater would meet on the cell: "goal", a hole's name, or nothing.
  static std::string thingOn(Cell cell) {
    // Things on the ice are tagged with the number of their cell. The skater is a node there too,
    // but is not something to meet.
    const Node* thing = node("base/root/base").findByTag(view().iceBoard().stones.numberOf(cell));
    return thing != nullptr && thing->name() != "santa" ? thing->name() : "";
  }

  /// The fewest swipes to the goal without breaking another stone; none when there is no way.
  static std::vector<Heading> findSwipes() {
    // A breadth-first search on a copy of the board, so the game itself does not move. The
    // shortest lists of swipes are taken first, which makes the first one to reach the goal a
    // shortest way.
    IceBoard ice = view().iceBoard();
    std::set<Cell> seen{ice.skater};
    for (std::deque<std::pair<Cell, std::vector<Heading>>> open{{ice.skater, {}}}; !open.empty(); open.pop_front()) {
      for (const Heading heading : HEADINGS) {
        // A copy for each heading, since both cell and swipes are changed below.
        auto [cell, swipes] = open.front();
        ice.skater = cell;
        swipes.push_back(heading);
        // endOfSlide gives the end of the slide, and the walk towards it stops early at a hole or
        // at the goal.
        const Cell end = ice.endOfSlide(heading);
        while (cell != end && thingOn(cell).empty()) cell = cell.toward(heading);
        // A slide that runs off the board is a lost run and leads nowhere.
        if (!ice.stones.contains(cell)) continue;
        if (thingOn(cell) == "goal") return swipes;
        // A named thing other than the goal is a hole and ends this way. A cell seen before was
        // reached with no more swipes than now, so it is not queued again.
        if (thingOn(cell).empty() && seen.insert(cell).second) open.emplace_back(cell, swipes);
      }
    }
    return {};
  }

  void swipe(Heading heading) {
    // One step from an empty cell gives the direction, which is then stretched to a swipe of 60.
    const Cell step = Cell{}.toward(heading);
    play("swipe " + BOARD + "santa " + std::to_string(step.column * 60) + " " + std::to_string(step.row * 60));
  }

  /// Answers the number of swipes.
  std::size_t winWithHint() {
    play("settle");
    // Before the hint there must be no way, or the hint would not be needed.
    EXPECT_TRUE(findSwipes().empty());
    play("tap hint; settle; expect not shown hint");
    // Searched again, because the hint has changed the board.
    const auto swipes = findSwipes();
    for (const Heading heading : swipes) swipe(heading);
    return swipes.size();
  }

  static Cell skater() { return view().iceBoard().skater; }
};

TEST_F(SkateGameTest, EveryHintOpensAWayWhichIsLongerThanTheLast) {
  startStory({}, TABLET);
  std::size_t previous = 0;
  for (int level = 1; level <= 7; ++level) {
    SCOPED_TRACE(level);
    // Level 3 closes the story's part, so the bonus levels are started separately with a record of
    // 3.
    if (level == 4) startBonus(3, TABLET);
    const std::size_t swipes = winWithHint();
    EXPECT_GT(swipes, std::exchange(previous, swipes));
    play(level == 7 ? "expect shown clear; settle" : "settle; wait 0.1");
    EXPECT_EQ(record(), std::min(level, 6));
    EXPECT_EQ(isOpen(), level != 3 && level != 7);
    EXPECT_EQ(isDone(ConditionType::IceGameWon), !isOpen());
    // Memos are not available while the game is open and have to come back when it closes.
    EXPECT_EQ(MemoManager::canShowMemo, !isOpen());
  }
}

TEST_F(SkateGameTest, AHoleOrTheEdgeBringsBackTappedStonesButNotHintedOnes) {
  startStory();
  play("tap hint; tap " + BOARD + "3");
  swipe(Heading::Right);
  // The skater is gone 1.2 seconds after the swipe; once all is settled, it and the tapped stone 3
  // are back.
  play("wait 1.2; expect not shown " + BOARD + "santa; settle; expect shown " + BOARD + "3 " + BOARD + "santa");
  swipe(Heading::Down);
  // Stone 5 went with the hint, so a second lost run must not restore it.
  play("wait 1; settle; expect not shown " + BOARD + "5");
  EXPECT_EQ(skater(), view().iceBoard().start);
}

TEST_F(SkateGameTest, AHeldFingerCannotSwipeWhileTheSkaterIsOffTheBoard) {
  startStory();
  // The finger stays down throughout. Its first move sends the skater off the board, and the later
  // moves, to the right and back up, come while the skater is away.
  play("settle; press 320 800; move 320 700; wait 1; move 420 700; move 420 800");
  // Row -1 lies outside the board.
  EXPECT_EQ(skater(), (Cell{1, -1}));
  EXPECT_EQ(node(BOARD + "santa").rotation(), degreesOf(Heading::Down));
  play("release; settle; include games/skate-story.play");
}

TEST_F(SkateGameTest, ASwipeNeverEndsAsATap) {
  startStory();
  // The finger swipes, waits until the slide is over, moves by one more and lifts. The swipe
  // counts, but the release must not take away stone 4.
  play("tap " + BOARD + "5; settle; press 130 610; move 130 670; wait 1; move 131 670; release");
  EXPECT_EQ(skater(), (Cell{1, 1}));
  EXPECT_TRUE(isShown(BOARD + "4"));
}

TEST_F(SkateGameTest, QuittingRightAfterTheStorysWinDoesNotLeadIntoTheBonusLevels) {
  startInGrove();
  // This is the state that a quit right after the third story win leaves behind: the record is 3,
  // but the story's win is not entered yet.
  engine::preferences().setInt(DataManager::SKATE_GAME, 3);
  openGame();
  winWithHint();
  play("expect done IceGameWon");
  // A single level brings the story's win, and the record does not move on into the bonus levels.
  EXPECT_EQ(record(), 3);
}

}  // namespace
