// Dolls that solve too early or by themselves, and a clearing sky that the player can walk out of.
#include "core/ProgressManager.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

// Reads the row of dolls back as colour names, so that a test can compare a whole arrangement with
// one string. AT_FIRST is the row of a fresh game.
class DollsTest : public GameTest {
 protected:
  static constexpr auto AT_FIRST = "blue red green yellow";
  static constexpr auto SOLVED = "green yellow red blue";
  // From blue red green yellow the three swaps give green red blue yellow, then green yellow blue
  // red, then green yellow red blue, which is SOLVED.
  static constexpr auto ARRANGE = "face right; tap teruteru; drag 3 1; drag 4 2; drag 4 3; wait 1";

  // Takes each colour from the doll's picture name, so it works in the close-up and in the hub
  // alike, as long as both name their dolls 1 to 4. A node that is not an Image makes the cast
  // throw.
  static std::string colours() {
    std::string row;
    for (const char* doll : {"1", "2", "3", "4"}) {
      const std::string file = dynamic_cast<Image&>(node(doll)).pictureName();
      // The colour stands between the last underscore and the last dot: a name ending in _red.png
      // gives red.
      const size_t start = file.rfind('_') + 1;
      row += (row.empty() ? "" : " ") + file.substr(start, file.rfind('.') - start);
    }
    return row;
  }
};

TEST_F(DollsTest, ADragSwapsOnlyWhenItEndsOnAnotherDollAndTheHubShowsIt) {
  const std::vector<std::pair<std::string, std::string>> drags{
      {"drag 1 4", "yellow red green blue"},
      {"drag 3 2", "blue green red yellow"},
      {"swipe 1 215 0", AT_FIRST},
      {"swipe 1 132 -140", AT_FIRST},
  };
  for (const auto& [drag, result] : drags) {
    SCOPED_TRACE(drag);
    startInHouse();
    play("face right; tap teruteru; " + drag + "; wait 0.3");
    EXPECT_EQ(colours(), result);
    play("back");
    EXPECT_EQ(colours(), result);
  }
}

TEST_F(DollsTest, ADollLetGoOnTheEdgeOfAPlaceOrBetweenPlacesGoesHome) {
  // Only x varies. Doll 1 swaps with the second place from 177 and with the third up to 474; 309
  // and 341 fall in the gap between those two places.
  const struct {
    int x;
    std::string result;
  } drops[] = {{176, AT_FIRST}, {177, "red blue green yellow"}, {309, AT_FIRST},
               {341, AT_FIRST}, {474, "green red blue yellow"}, {475, AT_FIRST}};
  for (const auto& [x, result] : drops) {
    SCOPED_TRACE(x);
    startInHouse();
    play("face right; tap teruteru");
    const Vec2 start = player().centerOf("1");
    play("drag " + std::to_string(static_cast<int>(start.x)) + " " + std::to_string(static_cast<int>(start.y)) + " " +
         std::to_string(x) + " " + std::to_string(static_cast<int>(start.y)) + "; wait 0.3");
    EXPECT_EQ(colours(), result);
  }
}

TEST_F(DollsTest, TheRightOrderWaitsForThePickAndThePower) {
  // Each half leaves out one of the two requirements, first the Pick and then the power.
  startInHouse({.done = {PowerOn}});
  play(ARRANGE);
  play("expect not done DollsSolved");

  startInHouse({.used = {Pick}});
  play(ARRANGE);
  play("expect not done DollsSolved; back");
  // The dolls already hang in the right order, so opening the close-up must solve them without
  // another drag.
  complete(PowerOn);
  play("tap teruteru; expect done DollsSolved; expect view Garden");
}

TEST_F(DollsTest, TheyHangAsLeftThroughANewGameAndTheBonusStage) {
  startInHouse();
  play(ARRANGE);
  // Neither reset may touch the arrangement. The drag after the second one starts from SOLVED and
  // swaps its ends, which gives blue yellow red green.
  ProgressManager::getInstance().resetAllData();
  play("back");
  EXPECT_EQ(colours(), SOLVED);
  ProgressManager::getInstance().resetGingerBread();
  play("tap teruteru; drag 1 4; back");
  EXPECT_EQ(colours(), "blue yellow red green");
}

TEST_F(DollsTest, SolvedTheyStopTheRainAndStayInOrder) {
  startInHouse({.done = {PowerOn}, .used = {Pick}});
  play("include story/order-dolls.play");
  killAndResume();
  play("face right");
  EXPECT_EQ(colours(), SOLVED);
  // Once solved, the dolls must ignore a drag.
  play("tap teruteru; expect not shown overcast; drag 110 680 540 680; wait 1");
  EXPECT_EQ(colours(), SOLVED);
}

TEST_F(DollsTest, AfterAQuitTheSkyStillClearsUndisturbed) {
  startInHouse({.done = {DollsSolved}});
  play("face right; tap bridge; wait 1");
  EXPECT_TRUE(isShown("/rain3"));
  // Taken once as coordinates, so the same spot can be tapped in every pass, whatever is on the
  // screen by then.
  const Vec2 lantern = node("lantern").screenBox().center();
  // The taps would open the lantern if the scene let them through. The back button stays for the
  // first five passes and is gone from the sixth on.
  for (int second = 1; second < 9; ++second) {
    play("tap " + std::to_string(static_cast<int>(lantern.x)) + " " + std::to_string(static_cast<int>(lantern.y)));
    wait(1);
    EXPECT_EQ(isShown("back"), second < 6) << second;
  }
  EXPECT_TRUE(isShown("phone"));
  // On the next visit the scene must not play again: 12 s is longer than it took above, and the
  // player is still in the garden.
  play("expect view House; tap bridge; wait 12; expect view Garden; expect not shown back /rain3");
}

}  // namespace
