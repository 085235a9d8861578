// Bars off the screen, buttons that lead nowhere, and input that stays blocked.
#include "scenes/GameScene.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "support/GameTest.h"

using enum ConditionType;

namespace {

/// A close-up with nothing in it, which counts how often it shows its progress.
struct Nook : View<Nook> {
  static constexpr auto LAYER_NAME = "TutorialCorn.csb";

  void loadLayer() override { ++loads; }
  // Lets a test turn the view into one that going back passes over.
  bool isSkippedGoingBack() const override { return isPassage; }
  using ObjectLayer::touchBlock;
  using ObjectLayer::touchPosition;

  int loads = 0;
  bool isPassage = false;
};

/// A close-up that notes each part of a touch that it hears.
struct Ear : View<Ear> {
  static constexpr auto LAYER_NAME = "TutorialCorn.csb";

  void touch(Vec2 /*point*/) override { heard += "began "; }
  // Repeated moves are noted once, so the result doesn't depend on how many steps a drag is split
  // into.
  void touchMoved(Vec2 /*point*/) override { heard += heard.ends_with("moved ") ? "" : "moved "; }
  void touchEnded(Vec2 /*point*/) override { heard += "ended "; }
  using ObjectLayer::goBack;

  std::string heard;
};

class GameSceneTest : public GameTest {
 protected:
  static GameScene& scene() { return *GameScene::current(); }

  // Lists the visible footer buttons in a fixed order, separated by spaces, so one string
  // comparison covers the hidden ones too.
  static std::string shownButtons() {
    std::string names;
    for (const char* name : {"left", "back", "right"}) {
      if (scene().footer().child(name).isShown()) names += names.empty() ? name : std::string(" ") + name;
    }
    return names;
  }

  std::string facingsAfter(int turns, const std::string& arrow) {
    std::string names;
    for (int turn = 0; turn < turns; ++turn) {
      // Settling comes before the next tap because a turn in progress takes none. Each name ends
      // with a space, as the expected strings do.
      play("tap /footer/" + arrow + "; settle");
      names += Player::topView()->currentFacing().name() + " ";
    }
    return names;
  }
};

TEST_F(GameSceneTest, TheBarsFollowTheScreensShape) {
  struct Case {
    int height;
    float footerY, headerY, buttonScale;
  };
  // The two tallest screens share one layout, so the bars stop moving apart at some height. Only
  // the shortest one shrinks the back button, to 853 / 1136, about 0.75.
  for (const auto& [height, footerY, headerY, buttonScale] :
       {Case{1385, -55, 1440, 1}, {1305, -55, 1440, 1}, {1185, 0, 1385, 1}, {853, 166, 1219, 853.f / 1136}}) {
    startInGrove({}, {.screen = {640, height}});
    EXPECT_FLOAT_EQ(scene().footer().y(), footerY) << height;
    EXPECT_FLOAT_EQ(scene().header().y(), headerY) << height;
    EXPECT_FLOAT_EQ(scene().backButton().scale(), buttonScale) << height;
  }
}

TEST_F(GameSceneTest, HubsHaveArrowsAndWhateverLiesAboveTheBottomHasABackButton) {
  startInGrove();
  EXPECT_EQ(shownButtons(), "left right");
  open<Nook>();
  EXPECT_EQ(shownButtons(), "back");
  play("back");
  // The hub is now the only layer, and it must survive being asked to go.
  scene().removeObjectLayer();
  EXPECT_EQ(shownButtons(), "left right");
  startInHouse();
  EXPECT_EQ(shownButtons(), "left right");
  startInHouse({.done = {StoryCleared}});
  // A cleared game starts in the grove and opens the house on top of it, which gives this hub a
  // back button as well as arrows.
  EXPECT_EQ(shownButtons(), "left back right");
}

TEST_F(GameSceneTest, OnlyTheTopViewShowsAndGoingBackReloadsTheOneBeneath) {
  startInGrove();
  Nook& lower = open<Nook>();
  open<Nook>();
  EXPECT_FALSE(lower.isVisible());
  EXPECT_EQ(timesPlayed(fileName::SWITCHNG), 2);
  play("back");
  EXPECT_TRUE(lower.isVisible());
  EXPECT_EQ(lower.loads, 2);

  // The stack is the grove, this view and two more. The first back removes one and leaves 3. The
  // second removes another and passes over this view too, leaving only the grove.
  lower.isPassage = true;
  open<Nook>();
  open<Nook>();
  play("back");
  EXPECT_EQ(scene().getObjectLayers().size(), 3U);
  play("back");
  EXPECT_EQ(scene().getObjectLayers().size(), 1U);
}

TEST_F(GameSceneTest, TurningWrapsAroundFourFacingsOrTheClearedGrovesFive) {
  startInGrove();
  EXPECT_EQ(facingsAfter(4, "right"), "right back left front ");
  EXPECT_EQ(facingsAfter(1, "left"), "left ");
  startInGrove({.done = {StoryCleared}});
  EXPECT_EQ(facingsAfter(5, "left"), "stage left back right front ");
  startInHouse({.done = {StoryCleared}});
  EXPECT_EQ(facingsAfter(4, "right"), "right back left front ");
}

TEST_F(GameSceneTest, ATurnTakesNoTouchesAndLeavesOneFacingInPlace) {
  startInGrove();
  const Node& front = Player::topView()->front();
  const Vec2 arrow = player().aimAt("/footer/right");
  player().tap(arrow);
  wait(0.9f);
  // This second tap comes 0.9 seconds into the turn. If it counted, the direction would be 2 in
  // the end.
  player().tap(arrow);
  wait(0.2f);
  EXPECT_EQ(Player::topView()->getCurrentDirection(), 1);
  EXPECT_NEAR(Player::topView()->currentFacing().x(), 0, 0.01);
  EXPECT_FALSE(front.isVisible());
  EXPECT_FALSE(Player::isInputBlocked());
}

TEST_F(GameSceneTest, AnInputBlockEndsEvenWhenItsViewHasGone) {
  startInGrove();
  // The block lasts 1 second and its view goes at once, so the release can't depend on the view.
  open<Nook>().touchBlock(1);
  scene().removeObjectLayer();
  wait(1.1f);
  EXPECT_FALSE(Player::isInputBlocked());
}

TEST_F(GameSceneTest, TouchesReachTheTopViewAndAreCountedOutsideTheMenu) {
  startInGrove();
  const Nook& nook = open<Nook>();
  play("tap 30 500");
  EXPECT_EQ(nook.touchPosition, (Vec2{30, 300}));
  GameManager::getInstance().setMenuLayerFlg(true);
  play("tap 30 500");
  GameManager::getInstance().setMenuLayerFlg(false);
  play("back");
  // Counts the first tap and the one on the back button; the tap made while the menu flag was set
  // is left out.
  EXPECT_EQ(DataManager::getInstance().getTouchCount(), 2);
}

TEST_F(GameSceneTest, OnlyTheViewThatATouchBeganOnHearsTheRestOfIt) {
  startInGrove();
  Ear& lower = open<Ear>();
  open<Ear>();
  play("press 30 500");
  // The view goes while the finger is still down, so the rest of the touch has no listener left.
  scene().removeObjectLayer();
  play("move 300 500; release");
  EXPECT_EQ(lower.heard, "") << "the touch began on the view above, which has gone";
  play("tap 30 500");
  EXPECT_EQ(lower.heard, "began ended ");

  play("press 30 500");
  const Ear& upper = open<Ear>();
  play("move 300 500; release");
  EXPECT_EQ(lower.heard, "began ended began moved ended ") << "a view that is covered hears its touch end";
  EXPECT_EQ(upper.heard, "");
}

TEST_F(GameSceneTest, AViewThatClosesItselfLeavesTheOneBeneathDeafForAMoment) {
  startInGrove();
  const Ear& lower = open<Ear>();
  open<Ear>();
  Ear::goBack();
  play("tap 30 500; press 30 500");
  play("settle; release");
  EXPECT_EQ(lower.heard, "") << "both touches began before the view beneath could be seen";
  play("tap 30 500");
  EXPECT_EQ(lower.heard, "began ended ");
}

TEST_F(GameSceneTest, AFingerTouchesOnlyWhatTheScreenShowsAsInTheWindow) {
  startInGrove();
  const Nook& nook = open<Nook>();
  EXPECT_THROW(player().press({30, 100}), PlayError) << "the default screen crops the frame below 124.5";
  play("press 30 500; move 30 1300; release");
  // The visible frame runs from 124.5 to 124.5 + 1136 = 1260.5, and views get a y that is 200
  // lower, so 1300 is held at 1060.5.
  EXPECT_EQ(nook.touchPosition, (Vec2{30, 1060.5f})) << "a finger that slides off stays at the top edge";
}

TEST_F(GameSceneTest, PetalsFallInTheGroveOnly) {
  startInGrove();
  EXPECT_FALSE(node("/frontParticleLayer1").children().empty());
  startInHouse();
  EXPECT_TRUE(node("/frontParticleLayer1").children().empty());
}

TEST_F(GameSceneTest, AHubIsBuiltInItsOwnSceneWhileTheOneBeforeFadesOut) {
  startInGrove();
  const GameScene& outgoing = scene();
  const auto petals = [](const GameScene& owner) -> Node& {
    // Goes through the scene's own sky, because both scenes exist during the fade and each has a
    // layer of this name.
    return owner.sky().parent()->child("frontParticleLayer1");
  };
  // Saved first, since the game scene picks its hub from the saved location.
  DataManager::getInstance().saveLocation(DataManager::HOUSE);
  SceneManager::getInstance().sceneWithFade(SceneType::GAME);
  EXPECT_FALSE(petals(scene()).isVisible());
  EXPECT_TRUE(petals(outgoing).isVisible());
}

}  // namespace
