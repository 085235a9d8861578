// The slide puzzle: a board that cannot be solved, a hint that does not help, and a held board that does not fit.
#include "minigames/slide/SlidePuzzle.h"

#include <deque>
#include <numeric>
#include <set>

#include "core/Common.h"
#include "core/CsvManager.h"
#include "core/ProgressManager.h"
#include "minigames/MiniGameTest.h"

namespace {

// The table's columns are named by the number of tiles, so a board of side 3 is read from column
// 9. The cell lists the tiles place by place with bars between them.
SlideBoard boardIn(const std::string& table, int row, int side) {
  const auto cell =
      CsvManager::getInstance().getCsvData(table).getValue(std::to_string(row), std::to_string(side * side));
  SlideBoard::Arrangement tiles;
  for (const std::string& tile : Vorn::Common::splitString(cell, "|")) tiles.push_back(std::stoi(tile));
  return SlideBoard(tiles);
}

/// Every move is one swap and one step of the blank, so the two counts that lead home must be even or odd together.
bool isSolvable(const SlideBoard& board) {
  auto tiles = board.arrangement();
  // The blank is the highest number, so it also gives the length: a board of side 3 holds 1 to 9,
  // with 9 as the blank.
  SlideBoard::Arrangement solved(board.blank());
  std::iota(solved.begin(), solved.end(), 1);
  // The swaps below use tiles as indices, so a missing or doubled number would take them out of
  // range or keep them from ending.
  if (!std::ranges::is_permutation(tiles, solved)) return false;
  int swaps = 0;
  for (int place = 0; place < board.blank(); ++place) {
    // Each swap sends one tile to its own place: 2 3 1 becomes 3 2 1 and then 1 2 3, which is two
    // swaps.
    for (; tiles[place] != place + 1; ++swaps) std::swap(tiles[place], tiles[tiles[place] - 1]);
  }
  const int blank = board.placeOf(board.blank());
  // The blank's home is the last place. Its distance from there is even or odd just as row plus
  // column is. For 1 2 3 4 5 6 7 9 8 there is one swap and the blank is in row 2, column 1, both
  // counted from 0: 1 + 2 + 1 is 4, so it can be solved.
  return (swaps + blank / board.side() + blank % board.side()) % 2 == 0;
}

// A breadth-first search over arrangements, so the first solved board found has the fewest moves.
// The number of arrangements grows very fast with the side, so larger boards need their hints
// first.
std::vector<int> shortestSolution(const SlideBoard& start) {
  std::set seen{start.arrangement()};
  std::deque<std::pair<SlideBoard, std::vector<int>>> open{{start, {}}};
  // at(0) throws when the queue runs empty, which ends the search on a board that cannot be
  // solved.
  for (; !open.at(0).first.isCorrect(); open.pop_front()) {
    for (int tile = 1; tile < start.blank(); ++tile) {
      if (!open.front().first.canSlide(tile)) continue;
      // Each move works on its own copy, so the other tiles start from the same board.
      auto [board, moves] = open.front();
      board.slide(tile);
      moves.push_back(tile);
      if (seen.insert(board.arrangement()).second) open.emplace_back(board, moves);
    }
  }
  return open.front().second;
}

class SlidePuzzleTest : public MiniGameTest<SlidePuzzle, GameLayer::GameType::SLIDE_PUZZLE> {
 protected:
  SlidePuzzleTest() : MiniGameTest(DataManager::SLIDE_PUZZLE_GAME) {}

  static SlideBoard heldBoard() { return SlideBoard(SlidePuzzle::currentTiles); }
  static std::string tile(int level, int number) {
    return "base_" + std::to_string(level) + "/" + std::to_string(number);
  }

  // Takes the hints first and then solves what is left.
  void solve(int level, int hints) {
    for (int hint = 0; hint < hints; ++hint) play("tap hint; settle");
    // The moves are worked out once, before the first tap changes the board.
    for (const int number : shortestSolution(heldBoard())) player().tap(tile(level, number));
  }
};

TEST_F(SlidePuzzleTest, EveryBoardCanBeSolvedAndEveryHintFinishesOneMoreRow) {
  startInGrove();
  for (int side = 3; side <= 7; ++side) {
    const auto expectFinishedRows = [side](const std::string& table, int row, int finishedRows) {
      const SlideBoard board = boardIn(table, row, side);
      EXPECT_TRUE(board.side() == side && isSolvable(board)) << table << " " << row << " " << side;
      // Whole division drops a row that is only partly finished.
      EXPECT_EQ(board.getCorrectCount() / side, finishedRows) << table << " " << row << " " << side;
    };
    for (int row = 1; row <= 3; ++row) expectFinishedRows("Puzzle_random.csv", row, 0);
    // The hints stop one row short of the full board.
    for (int row = 1; row < side; ++row) expectFinishedRows("Puzzle_hint.csv", row, row);
  }
}

TEST_F(SlidePuzzleTest, TheStoryIsWonWithoutHintsAndItsPrizeWaitsUnderTheLid) {
  startStory({}, TABLET);
  play("tap lid; settle; expect not shown base_1/1/text");
  solve(1, 0);
  play("expect done SlidePuzzleWon; back");
  openGame();
  // The lid is closed again on the next visit, and under it the prize takes the place of board and
  // hint.
  play("tap lid; settle; expect not shown hint base_2; take HouseScrewdriver item");
}

TEST_F(SlidePuzzleTest, AnUnfinishedBoardIsHeldAndOnlyTilesBesideTheBlankMove) {
  startStory();
  // After two hints the last row is blank, 7, 8. Tiles 8 and 5 do not lie beside the blank and
  // stay put; 4 lies above it and slides down.
  play("go lid hint hint; expect shown base_1/1/text; go base_1/8 base_1/5 base_1/4; back");
  openGame();
  play("tap lid");
  EXPECT_EQ(heldBoard().arrangement(), (SlideBoard::Arrangement{1, 2, 3, 9, 5, 6, 4, 7, 8}));
  // Tile 4 now stands in the lower left corner, so the reopened view shows the held board.
  EXPECT_EQ(node("base_1/4").position(), (Vec2{90, 90}));
  play("back");
  openGame();
  play("include games/slide-story.play");
}

TEST_F(SlidePuzzleTest, EveryBonusLevelIsWonEvenWithAHintTakenAfterTheWin) {
  startBonus(1, TABLET);
  ProgressManager::getInstance().provideIncentive();
  play("settle; tap lid");
  for (int level = 2; level <= 5; ++level) {
    // A level's side is level + 2, so these hints finish all rows but the last. Level 5 has side 7
    // and takes 6 hints, which keeps the search short.
    solve(level, level + 1);
    play("expect shown next; go hint next; wait 1");
    EXPECT_EQ(record(), std::min(level, 4));
    // After next, the held board is that of the following level: winning level 2 leads to side 5.
    // After level 5 it stays at 7.
    EXPECT_EQ(heldBoard().side(), std::min(level + 3, 7));
  }
  EXPECT_TRUE(isShown("clear"));
}

TEST_F(SlidePuzzleTest, QuittingRightAfterTheStorysWinDoesNotLeadIntoTheBonusLevels) {
  startStory();
  // Two hints leave blank, 7, 8 in the last row, so these two taps win.
  play("go lid hint hint base_1/7 base_1/8; wait 0.5");
  killAndResume();
  ASSERT_EQ(record(), 1);
  openGame();
  // The record is already 1 after the kill, yet the story's own puzzle has to open again and be
  // winnable.
  play("include games/slide-story.play");
}

}  // namespace
