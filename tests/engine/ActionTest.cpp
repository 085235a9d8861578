// Animations that end a hair off their goal, fire out of order, or touch a node that is gone.
#include "engine/EngineTest.h"

using namespace engine;
using namespace engine::actions;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ActionTest : public EngineTest {
 protected:
  Node& node = addSquare(*scene, "node");
};

TEST_F(ActionTest, EndValuesAreExactAndOnTime) {
  // Fractions such as 0.1 and 7.3 have no exact binary form, so adding up steps would end slightly
  // off. The last step has to land on the goal itself.
  node.setPosition({0.1f, 7.3f}).setScale(0.96f);
  node.run(together(moveTo(0.2f, {305, 0}), scaleTo(0.2f, 1.01f), rotateTo(0.2f, 720), fadeOut(0.2f)).easeInOut());
  // At 60 steps a second, 0.2 seconds are 12 steps: after 11 the action still runs, and the
  // twelfth ends it.
  step(11);
  EXPECT_TRUE(node.hasActions());
  step();
  EXPECT_FALSE(node.hasActions());
  EXPECT_EQ(node.position(), (Vec2{305, 0}));
  EXPECT_EQ(node.scale(), 1.01f);
  EXPECT_EQ(node.rotation(), 720);
  EXPECT_EQ(node.opacity(), 0);
}

TEST_F(ActionTest, MovesSumWithEachOtherAndWithOutsideChanges) {
  node.run(moveBy(1, {100, 0})).run(moveBy(0.5f, {0, 50}));
  step(10);
  // Each move adds its own share to the current position instead of setting it, so this change
  // survives: 50 + 7 = 57.
  node.setY(node.y() + 7);
  step(50);
  EXPECT_NEAR(node.x(), 100, 0.01);
  EXPECT_NEAR(node.y(), 57, 0.01);
}

TEST_F(ActionTest, EasingFollowsItsRate) {
  const Action slide = moveBy(1, {100, 0});
  // The default rate is 2. At a quarter of the time easeIn gives 0.25² = 0.0625 and easeOut the
  // root, 0.5; easeInOut at rate 3 gives 0.5³ / 2 = 0.0625.
  for (const auto& [eased, atAQuarter] :
       {std::pair{slide.easeIn(), 6.25}, {slide.easeOut(), 50}, {slide.easeInOut(3), 6.25}}) {
    node.stopActions().setX(0).run(eased);
    step(15);
    EXPECT_NEAR(node.x(), atAQuarter, 0.01);
  }
}

TEST_F(ActionTest, SequencesCarryLeftoverTimeAndFireInStartOrder) {
  addSquare(*scene, "other").run(delay(1), note("first"));
  // A delay of 0.01 is shorter than a frame, so the hundred of them end after one second only if
  // each passes its leftover time on. Both notes then fall in the same frame, and the action
  // started first fires first.
  node.run(repeat(100, delay(0.01f)), note("second")).run(note("at once"));
  EXPECT_THAT(events, IsEmpty());
  step(59);
  EXPECT_THAT(events, ElementsAre("at once"));
  step();
  EXPECT_THAT(events, ElementsAre("at once", "first", "second"));
}

TEST_F(ActionTest, ActionsWaitForTheSceneAndEndWithTheirNode) {
  auto late = std::make_shared<Node>();
  addSquare(*late, "child").setVisible(false).run(forever(delay(1), note("tick")));
  step(100);
  scene->add(late);
  step(60);
  // The test still owns the node, so it is leaving the scene that ends the actions, not
  // destruction. Adding the node again does not revive them.
  late->removeFromParent();
  scene->add(late);
  step(200);
  EXPECT_THAT(events, ElementsAre("tick"));
}

TEST_F(ActionTest, StoppingActionsSparesTimersAndChildren) {
  // after() is an action and is stopped; every() is a timer and is not.
  node.after(1, note("action")).every(1, note("timer"));
  addSquare(node, "child").after(1, note("child"));
  node.stopActions();
  step(60);
  EXPECT_THAT(events, ElementsAre("child", "timer"));
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnAncestorAndCarryOn) {
  const auto handle = Node::weak(node);
  Node& child = addSquare(node, "child");
  child.run(
      [&] {
        // The scene held the only lasting reference, so this gives up the whole branch. The child
        // must stay alive until its callback returns, and the rest of its sequence is dropped.
        node.removeFromParent();
        events.push_back(child.name());
      },
      note("too late"));
  step();
  EXPECT_THAT(events, ElementsAre("child"));
  EXPECT_TRUE(handle.expired());
}

TEST_F(ActionTest, BothScenesTickDuringAFadeAndNeitherTakesTouches) {
  const auto old = Node::weak(*scene);
  auto next = std::make_shared<Scene>();
  addSquare(*next, "next").after(0.2f, note("new"));
  node.after(0.8f, note("old"));
  // Leaves the stage as the only owner of the old scene, so that its end can be seen once the fade
  // is over.
  scene.reset();
  engine.stage.fadeToScene(next, 1, Color::WHITE);
  engine.stage.touchBegan({{50, 50}});
  step(60);
  EXPECT_THAT(events, ElementsAre("new", "old"));
  EXPECT_TRUE(old.expired());
}

TEST_F(ActionTest, ATiedCallbackEndsWithItsNodeWhileTheNodeRunningItCarriesOn) {
  Node& curtain = addSquare(*scene, "curtain");
  Node& removed = addSquare(*scene, "removed");
  // The callback tied to the removed node is skipped, but the sequence goes on; otherwise the
  // curtain would never lift.
  curtain.setOpacity(0).run(fadeIn(0.5f), node.tied(note("kept")), removed.tied(note("removed")), fadeOut(0.5f),
                            note("lifted"));
  removed.removeFromParent();
  step(60);
  EXPECT_THAT(events, ElementsAre("kept", "lifted"));
  EXPECT_EQ(curtain.opacity(), 0);
}

TEST_F(ActionTest, ATiedCallbackDoesNothingOnceItsSceneIsFadingOut) {
  auto next = std::make_shared<Scene>();
  Node& incoming = addSquare(*next, "incoming");
  // What counts is the scene of the tied node, not of the node running the action, so this one is
  // silent as well.
  incoming.after(0.2f, node.tied(note("outgoing")));
  node.after(0.2f, node.tied(note("outgoing"))).after(0.2f, note("untied"));
  incoming.after(0.2f, incoming.tied(note("incoming")));
  engine.stage.fadeToScene(next, 1, Color::WHITE);
  step(30);
  EXPECT_THAT(events, ElementsAre("untied", "incoming"));
}

TEST_F(ActionTest, BodiesReportEachContactOnceAndOnlyFlyingOnesMove) {
  Node& stone = addSquare(*scene, "stone").setX(200);
  Node& bystander = addSquare(*scene, "bystander").setX(100);
  Node& ball = addSquare(*scene, "ball");
  PhysicsWorld& world = scene->physics();
  // A contact needs both masks to agree. Node and stone accept each other (6 contains 2, 1
  // contains 1). Node accepts the bystander's 4, but the bystander's mask 2 leaves out category 1,
  // so node passes it without a report.
  world.attach(node, {.box = {20, 20}, .category = 1, .contactMask = 6});
  world.attach(stone, {.box = {20, 20}, .category = 2, .contactMask = 1});
  world.attach(bystander, {.box = {20, 20}, .category = 4, .contactMask = 2});
  world.attach(ball, {.radius = 5, .flies = true});
  world.setGravity({0, -100});
  world.setVelocity(ball, {750, 0});
  world.onContactBegin(
      [this](const Contact& contact) { events.push_back(contact.first.name() + contact.second.name()); });
  node.run(moveBy(0.5f, {200, 0}));
  step(60);
  EXPECT_THAT(events, ElementsAre(testing::AnyOf("nodestone", "stonenode")));
  EXPECT_EQ(stone.position(), (Vec2{200, 0}));
  EXPECT_NEAR(ball.x(), 750, 0.1);
  // Half of 100 times one second squared is a fall of 50.
  EXPECT_NEAR(ball.y(), -50, 1);
}

}  // namespace
