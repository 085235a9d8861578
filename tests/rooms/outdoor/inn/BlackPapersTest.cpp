// Ink where there should be none, and a drawing that is lost or outstays its welcome.
#include "rooms/outdoor/inn/BlackPapers.h"

#include "core/ProgressManager.h"
#include "engine/Drawing.h"
#include "overlays/MemoManager.h"
#include "rooms/outdoor/inn/Ryokan.h"
#include "support/GameTest.h"

namespace {

using enum ItemType;

class BlackPapersTest : public GameTest {
 protected:
  // The default progress holds the brush without selecting it, so a test that wants ink has to
  // select it first.
  void facePaper(const Given& progress = {.holding = {InkedBrush}}) {
    startInGrove(progress);
    open<Ryokan>();
    play("tap art");
  }
  // The paper is held by the class and is null after a reset, so this may be called only once the
  // close-up has been opened.
  static Node& paper() { return *BlackPapers::_white; }
  static std::size_t strokes() { return paper().child<engine::Drawing>("strokes").segmentCount(); }
};

TEST_F(BlackPapersTest, OnlyTheSelectedBrushInksAndOnlyOnThePaper) {
  facePaper();
  // These land on the paper, but the brush is not selected yet. The next line selects it and
  // misses the paper, so both conditions are tested apart.
  play("tap 300 580; drag 100 580 500 580");
  play("select InkedBrush; tap 300 700; tap 50 580; drag 100 480 500 480");
  EXPECT_EQ(strokes(), 0);
  play("tap 300 580");
  EXPECT_EQ(strokes(), 1);
  play("drag 100 580 500 580");
  EXPECT_GT(strokes(), 2);
}

TEST_F(BlackPapersTest, AStrokeStopsAtThePapersEdge) {
  facePaper();
  play("select InkedBrush; drag 300 580 2 580");
  engine::DrawList drawn;
  // The segments are read from what would be drawn. The finger goes on to x 2, but no segment may
  // end below 30.
  paper().child("strokes").drawTree(drawn);
  for (const auto& segment : *std::get<engine::DrawSegments>(drawn.at(0)).segments) EXPECT_GE(segment.to.x, 30);
}

TEST_F(BlackPapersTest, TheBrushLeavesTheBarAndHoldsOffTheMemoPadWhileItPaints) {
  facePaper();
  play("select InkedBrush");
  const Node& slot = node("@InkedBrush");
  play("press 300 580; wait 0.1; expect shown action");
  EXPECT_FALSE(slot.isShown());
  EXPECT_FALSE(*MemoManager::canShowMemo);
  play("release; wait 0.1; expect not shown action");
  EXPECT_TRUE(slot.isShown());
  EXPECT_TRUE(*MemoManager::canShowMemo);
}

TEST_F(BlackPapersTest, TheDrawingMovesBetweenTheCloseUpAndTheWallUntilItIsDiscarded) {
  facePaper();
  // The paper leaves for the wall and comes back, and must return to exactly this spot.
  const Vec2 closeUp = paper().screenBox().origin;
  play("select InkedBrush; tap 300 580; back");
  // The same node is hung on the wall, not a copy, which is why its strokes are still there in the
  // close-up.
  EXPECT_EQ(paper().parent(), &node("base"));
  play("tap art");
  EXPECT_EQ(paper().screenBox().origin, closeUp);
  EXPECT_EQ(strokes(), 1);
  play("back");
  BlackPapers::discardDrawing();
  EXPECT_EQ(node("base").children().size(), 1);
  play("tap art");
  EXPECT_EQ(strokes(), 0);
}

TEST_F(BlackPapersTest, EitherResetTakesTheDrawingOffTheWall) {
  for (const auto reset : {&ProgressManager::resetAllData, &ProgressManager::resetGingerBread}) {
    facePaper();
    play("select InkedBrush; tap 300 580; back");
    // Keeps the node alive after the reset has let go of it, so that its missing parent can still
    // be checked.
    const Ptr<Node> drawing = BlackPapers::_white;
    (ProgressManager::getInstance().*reset)();
    EXPECT_EQ(drawing->parent(), nullptr);
    EXPECT_EQ(BlackPapers::_white, nullptr);
    EXPECT_EQ(node("base").children().size(), 1);
  }
}

TEST_F(BlackPapersTest, BothPapersAreBlackOnceTheBrushIsUsedUp) {
  startInGrove({.used = {InkedBrush}});
  open<Ryokan>();
  // The wall and the close-up show separate papers here, so the colour is checked on both.
  EXPECT_EQ(node("base/white").color(), (Color{0, 0, 0}));
  play("tap art");
  EXPECT_EQ(paper().color(), (Color{0, 0, 0}));
}

}  // namespace
