// A touch that reaches the wrong node, or one that begins and never ends.
#include "engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TouchTest : public EngineTest {
 protected:
  void tap(Vec2 point) {
    engine.stage.touchBegan({point});
    engine.stage.touchEnded({point});
  }
};

TEST_F(TouchTest, GlobalZComesFirstThenReverseDrawingOrder) {
  // The spy comes first through its global Z and lets the touch pass on. Top takes it although
  // fully transparent, so covered gets nothing. Invisibility, unlike opacity, shuts out a node and
  // its children.
  addSquare(*scene, "spy").setGlobalZ(255).setSwallowTouches(false);
  addSquare(*scene, "top").setLocalZ(1).setOpacity(0);
  addSquare(*scene, "covered");
  addSquare(addSquare(*scene, "hidden").setLocalZ(2).setVisible(false), "child of hidden");
  tap({50, 50});
  EXPECT_THAT(events, ElementsAre("spy began", "top began", "spy ended", "top ended"));
}

TEST_F(TouchTest, TheWholeTransformCountsAndParentsDoNotClip) {
  Node& parent = addSquare(*scene, "parent").setTouchEnabled(false).setPosition({300, 300}).setRotation(90).setScale(2);
  Node& child = addSquare(parent, "child").setX(100);
  // The parent's turn and doubling put the child at x 300 to 500 and y -100 to 100, outside the
  // parent. The second point lies on the parent, which takes no touches.
  EXPECT_EQ(engine.stage.nodeAt({400, 0}), &child);
  EXPECT_EQ(engine.stage.nodeAt({400, 200}), nullptr);
  // A scale of 0 cannot be inverted, so the node must count as missed.
  parent.setScale(0);
  EXPECT_EQ(engine.stage.nodeAt({300, 300}), nullptr);
}

TEST_F(TouchTest, AClaimedTouchGetsItsEndUnlessItsNodeLeft) {
  Node& button = addSquare(*scene, "button");
  engine.stage.touchBegan({{50, 50}});
  // A node that has claimed a touch hears of its end even when hidden and disabled; one removed
  // from the scene hears nothing more.
  button.setVisible(false).setTouchEnabled(false);
  Node& blocker = addSquare(*scene, "blocker");
  engine.stage.touchMoved({{500, 50}});
  engine.stage.touchEnded({{500, 50}});
  engine.stage.touchBegan({{50, 50}});
  blocker.removeFromParent();
  engine.stage.touchEnded({{50, 50}});
  EXPECT_THAT(events, ElementsAre("button began", "button moved", "button cancelled", "blocker began"));
}

TEST_F(TouchTest, ASecondFingerNeedsMultiTouch) {
  addSquare(*scene, "button");
  // This finger hits no node but still counts as the first, so the second is ignored.
  engine.stage.touchBegan({{500, 500}, 0});
  engine.stage.touchBegan({{50, 50}, 1});
  EXPECT_THAT(events, IsEmpty());
  engine.stage.setMultiTouchEnabled(true);
  engine.stage.touchBegan({{50, 50}, 1});
  EXPECT_THAT(events, ElementsAre("button began"));
}

}  // namespace
