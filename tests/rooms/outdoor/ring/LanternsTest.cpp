// A picture that is lost or doubled by a drag, and a solution that leaves the ring shut.
#include "core/ProgressManager.h"
#include "overlays/MemoManager.h"
#include "rooms/outdoor/ring/ChouchinView.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

class LanternsTest : public GameTest {
 protected:
  // The word clear stands for an empty lantern, so the third and the fifth are free at the start.
  static constexpr auto AT_FIRST = "rabbit cow clear snake clear";

  /// The animals that the lanterns show, from the left.
  static std::string row(const std::string& parent = "") {
    std::string animals;
    for (int lantern = 1; lantern <= 5; ++lantern) {
      // The cast to a reference throws if the node is not an Image, so a wrong path cannot pass
      // for an empty lantern.
      const std::string file = dynamic_cast<Image&>(node(parent + std::to_string(lantern))).pictureName();
      // The animal stands between the last underscore and the last dot of the file name. Without
      // an underscore, npos plus 1 wraps to 0 and the whole stem is taken.
      const size_t start = file.rfind('_') + 1;
      animals += (lantern > 1 ? " " : "") + file.substr(start, file.rfind('.') - start);
    }
    return animals;
  }
};

TEST_F(LanternsTest, ADragSwapsOnlyWhenItEndsOnAnotherLantern) {
  // A picture may move to an empty lantern, but an empty lantern cannot be dragged. The swipes end
  // on no other lantern and must change nothing.
  const std::vector<std::pair<std::string, std::string>> drags{
      {"drag 1 2", "cow rabbit clear snake clear"},
      {"drag 4 5", "rabbit cow clear clear snake"},
      {"drag 3 1", AT_FIRST},
      {"swipe 2 20 10", AT_FIRST},
      {"swipe 1 130 -140", AT_FIRST},
      {"swipe 1 62 0", AT_FIRST},
  };
  for (const auto& [drag, result] : drags) {
    SCOPED_TRACE(drag);
    startInGrove();
    play("face left; tap rope");
    const Vec2 home = node("1").position();
    play(drag + "; wait 0.3");
    EXPECT_EQ(row(), result);
    // The pictures change places, not the nodes: lantern 1 has to be back at its own place and
    // size after any drag.
    EXPECT_EQ(node("1").position(), home);
    EXPECT_EQ(node("1").scale(), 1);
    play("back");
    // The small lanterns in the view outside must show the same row as the close-up.
    EXPECT_EQ(row("rope/"), result);
  }
}

TEST_F(LanternsTest, TheMemoPadStaysShutDuringADrag) {
  startInGrove();
  play("face left; tap rope; press 4; move 2");
  // The flag must be down for as long as the finger carries a picture, and up again once it is
  // released.
  EXPECT_FALSE(MemoManager::canShowMemo);
  play("release");
  EXPECT_TRUE(MemoManager::canShowMemo);
}

TEST_F(LanternsTest, APictureGoesOnlyIntoTheEmptyLanternThatWasChosen) {
  startInGrove({.holding = {TigerPicture, ChickenPicture}});
  // Both ways of using an item, dragging it and tapping with it selected, are refused by lanterns
  // that already hold a picture.
  play("face left; tap rope; use TigerPicture 1; select TigerPicture; tap 2; wait 1");
  EXPECT_EQ(row(), AT_FIRST);
  // The tiger is still selected after the refusal, so this tap hangs it in lantern 5.
  play("tap 5; use ChickenPicture 3; wait 1");
  EXPECT_EQ(row(), "rabbit cow chicken snake tiger");
}

TEST_F(LanternsTest, TheLastPictureHungCanBeTheSolution) {
  startInGrove({.holding = {TigerPicture, ChickenPicture, InkedBrush}});
  // The drags give snake cow clear rabbit clear, then snake clear clear rabbit cow, then snake
  // clear rabbit clear cow. The tiger and the chicken fill the two gaps, so the solution is
  // completed by hanging a picture and not by a drag.
  play("face left; tap rope; drag 4 1; drag 2 5; drag 4 3; use TigerPicture 2; use ChickenPicture 4");
  // The last drag runs between two lanterns after the solution and must not move anything any
  // more.
  play("expect view ChouchinAction; expect view ChouchinView; expect used InkedBrush; settle; drag 58 725 189 725");
  EXPECT_EQ(row(), "snake tiger rabbit chicken cow");
}

TEST_F(LanternsTest, TheRightOrderWaitsForTheBrushAndThenSurvivesAQuit) {
  startInGrove({.used = {TigerPicture, ChickenPicture}});
  // The order is right after these drags, but the brush is not there yet, so nothing is solved
  // even after three seconds.
  play("face left; tap rope; drag 4 1; drag 5 2; drag 4 3; wait 3; expect not done LanternsSolved; back");
  addItem(InkedBrush);
  // Entering with the brush is enough to solve it; no further drag is needed.
  play("close; tap rope; expect done LanternsSolved");
  killAndResume();
  play("face left; go ring touch; expect view Ring");
}

TEST_F(LanternsTest, ANewGameKeepsTheLanternsAsTheyWereLeftLessThePicturesNotYetFound) {
  startInGrove({.holding = {TigerPicture}});
  play("face left; tap rope; use TigerPicture 5; wait 1; drag 1 2; back");
  EXPECT_EQ(row("rope/"), "cow rabbit clear snake tiger");
  // The order of the animals survives the reset, but the tiger's lantern is empty again because
  // its picture now has to be found anew.
  ProgressManager::getInstance().resetAllData();
  open<ChouchinView>();
  EXPECT_EQ(row(), "cow rabbit clear snake clear");
}

}  // namespace
