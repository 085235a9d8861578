// The picture-logic puzzle: clues that need a guess, and pawns or a win that get lost.
#include "minigames/shogi/ShogiGame.h"

#include <bitset>

#include "core/CsvManager.h"
#include "core/ProgressManager.h"
#include "minigames/MiniGameTest.h"

namespace {

/// '1' is a pawn, '0' an empty square and '?' not known yet.
using Squares = std::string;

// Joins the cells of one key into a string, which gives one character per square as long as each
// cell holds one.
Squares columnOf(const std::string& picture, const std::string& key) {
  Squares squares;
  for (const auto& cell : CsvManager::getInstance().getCsvData("_" + picture + ".csv").getValues(key)) squares += cell;
  return squares;
}

// Lists the lengths of the runs of pawns in order: 0110100111 gives 2, 1, 3, and a line without
// pawns gives an empty clue.
std::vector<int> clueOf(const Squares& line) {
  std::vector<int> runs;
  for (std::size_t at = 0; at < line.size(); ++at) {
    // A run is added at its first pawn, before the count below, so back() always has an element to
    // work on.
    if (line[at] == '1' && (at == 0 || line[at - 1] != '1')) runs.push_back(0);
    if (line[at] == '1') ++runs.back();
  }
  return runs;
}

/// What all the ways of filling the line according to its clue have in common.
Squares deduce(const Squares& known, const std::vector<int>& clue) {
  Squares common;
  // Goes through every filling, which is 1024 for ten squares. The bitset's width of 10 is also
  // the longest line this can handle.
  for (unsigned bits = 0; bits < 1u << known.size(); ++bits) {
    // The bits are written out as ten digits; a line of six drops the first four, which are zeros
    // there.
    const Squares line = std::bitset<10>(bits).to_string().substr(10 - known.size());
    if (!std::ranges::equal(known, line, [](char a, char b) { return a == '?' || a == b; })) continue;
    if (clueOf(line) != clue) continue;
    if (common.empty()) common = line;
    std::ranges::transform(common, line, common.begin(), [](char a, char b) { return a == b ? a : '?'; });
  }
  return common;
}

/// Works line by line from the clues and the given pawns, as a player does.
Squares solveByLines(const std::string& picture) {
  const Squares solution = columnOf(picture, "flg");
  // Boards are square, with 36 or 100 squares.
  const int side = solution.size() == 36 ? 6 : 10;
  Squares known = columnOf(picture, "fixed");
  // A 0 here means only that no pawn is given, not that the square is known to be empty.
  std::ranges::replace(known, '0', '?');
  // Reads a line, deduces it and writes it back. A row starts at index * side with stride 1; a
  // column starts at index with stride side, so column 3 of a ten-wide board is 3, 13, 23 and so
  // on.
  const auto workOn = [&](int first, int stride) {
    Squares line, truth;
    for (int at = 0; at < side; ++at) line += known[first + at * stride], truth += solution[first + at * stride];
    // The solution serves only to make the clue; its squares are not handed to the deduction.
    line = deduce(line, clueOf(truth));
    // at() throws if the deduction came back empty, which happens when the known squares
    // contradict the clue.
    for (int at = 0; at < side; ++at) known[first + at * stride] = line.at(at);
  };
  // Repeats until a whole pass adds nothing. The empty start makes sure of a first pass, and a
  // picture that needs a guess ends with some '?' left.
  for (Squares before; before != known;) {
    before = known;
    for (int index = 0; index < side; ++index) workOn(index * side, 1), workOn(index, side);
  }
  return known;
}

class ShogiGameTest : public MiniGameTest<ShogiGame, GameLayer::GameType::SHOGI> {
 protected:
  ShogiGameTest() : MiniGameTest(DataManager::SHOGI_GAME) {}

  static std::string pawn(std::size_t index) { return "open/base/" + std::to_string(index + 1); }

  // Reads squares until a name is not found, so it needs no board size.
  static Squares shownPawns() {
    Squares shown;
    while (Player::find(pawn(shown.size())) != nullptr) shown += isShown(pawn(shown.size())) ? '1' : '0';
    return shown;
  }

  void solve(const std::string& picture) {
    const Squares deduced = solveByLines(picture);
    // Any '?' left over makes this fail, before a square is tapped.
    ASSERT_EQ(deduced, columnOf(picture, "flg")) << picture << " needs a guess";
    play("settle");
    const Squares shown = shownPawns();
    for (std::size_t index = 0; index < deduced.size(); ++index) {
      // Only squares that differ are tapped, because a tap on a pawn that is already right would
      // remove it.
      if (shown.at(index) != deduced[index]) player().tap(pawn(index));
    }
  }
};

TEST_F(ShogiGameTest, EveryBonusPictureFollowsFromItsClues) {
  startBonus(1, TABLET);
  for (int level = 2; level <= 10; ++level) {
    // Levels count from 1 and the table from 0.
    solve(ShogiGame::DATA.at(level - 1));
    play("expect shown title; tap next");
    // The record stops at 9, so the last picture leaves it unchanged.
    EXPECT_EQ(record(), std::min(level, 9));
  }
  play("expect shown clear; wait 3; expect shown title");
}

TEST_F(ShogiGameTest, PlacingNeedsThePawnsSelectedButRemovingDoesNot) {
  startStory({.holding = {ItemType::Pawns, ItemType::Carrot}});
  // The first tap is made with nothing selected and must place nothing.
  play("tap open/base/1; expect not shown open/base/1; select Pawns; tap open/base/1; expect shown open/base/1");
  // With another item selected a tap still takes the pawn away.
  play("select Carrot; tap open/base/1; expect not shown open/base/1");
  play("include games/shogi-story.play; expect used Pawns");
}

TEST_F(ShogiGameTest, QuittingRightAfterTheStorysWinLosesNothing) {
  startStory({.holding = {ItemType::Pawns}});
  play("select Pawns");
  solve("Chouchin");
  killAndResume();
  // The same picture has to be winnable again after the restart, and the prize has to be there on
  // a later visit.
  openGame();
  play("select Pawns");
  solve("Chouchin");
  play("expect done PictureLogicGameWon; back");
  openGame();
  play("expect not shown item; tap open; take Shears item");
}

TEST_F(ShogiGameTest, AHintSolvesTheLowerHalfAndItsPawnsAreSavedUntilANewGame) {
  startBonus(2);
  // The half in question is the first 50 squares in the numbering; the other 50 must be blank.
  const Squares lowerHalf = columnOf("Fuji", "flg").substr(0, 50) + Squares(50, '0');
  // One square is tapped in each half before the hint. The hint has to overwrite both, so the pawn
  // on 91 disappears.
  play("go open/base/3 open/base/91 hint; settle");
  // A square filled by the hint must not change when tapped.
  player().tap(player().centerOf("open/base/1"));
  EXPECT_EQ(shownPawns(), lowerHalf);
  killAndResume();
  openGame();
  EXPECT_EQ(shownPawns(), lowerHalf);
  ProgressManager::getInstance().resetAllData();
  wait(0.1f);
  killAndResume();
  EXPECT_EQ(columnOf("Fuji", "data"), Squares(100, '0'));
}

TEST_F(ShogiGameTest, NoHintFinishesAPictureAndEveryPawnHasAColour) {
  startInGrove();
  for (const std::string picture : ShogiGame::DATA) {
    const Squares solution = columnOf(picture, "flg");
    const std::size_t half = solution.size() / 2;
    // The hint fills in the first half. If the given pawns already completed the second half,
    // taking the hint would solve the picture.
    EXPECT_NE(solution.substr(half), columnOf(picture, "fixed").substr(half)) << picture;
    const auto colours = CsvManager::getInstance().getCsvData("_" + picture + ".csv").getValues("color");
    EXPECT_TRUE(std::ranges::equal(solution, colours, [](char pawn, const std::string& colour) {
      // A pawn's colour takes six characters, and an empty square has a single character in its
      // place.
      return colour.size() == (pawn == '1' ? 6u : 1u);
    })) << picture;
  }
}

}  // namespace
