/*
 * Plays the puzzles on the back wall of the house: the sliding doors, the drawers, the helmet's
 * panels and the sword rack. One test runs the shared play scripts from the hub; the others open a
 * view directly, in a state that is hard to reach by script. Each sets its progress before the
 * view opens, because the view chooses from it what to show and whether to finish an opening.
 * Several then tap at things that should be out of reach and check that nothing was taken.
 */
#include "rooms/house/back/ColorFusumaView.h"
#include "rooms/house/back/Drawer.h"
#include "rooms/house/back/Kabuto.h"
#include "rooms/house/back/Katana.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

class BackWallTest : public GameTest {
 protected:
  /// Taps where the node is, whatever lies over it.
  void tapOver(const std::string& path) {
    // The point is read before the script settles, so the node should already be at rest where it
    // is to be tapped.
    const Vec2 point = node(path).screenBox().center();
    play("settle; tap " + std::to_string(point.x) + " " + std::to_string(point.y) + "; wait 1");
  }
};

TEST_F(BackWallTest, EveryDeedCanBePlayedFromTheHub) {
  // Each script is paired with progress that lets it run alone. A Solved with its Opened stands
  // for a lock whose opening has already been played; Solved alone would set the opening off.
  const std::pair<std::string, Given> deeds[] = {
      {"story/yellow-door", {}},
      {"story/purple-door", {}},
      {"story/top-drawer", {}},
      {"story/middle-drawer", {.used = {Pick}}},
      {"story/bottom-drawer", {.used = {HotKettle}}},
      {"story/look-at-swords", {}},
      {"story/return-helmet", {.holding = {Helmet}}},
      {"story/sword-rack", {.used = {Pick}}},
      {"story/match-cards", {.done = {SuitcaseCardPlaced, SobaCardPlaced}}},
      {"bonus/search-drawers",
       {.done = {StoryCleared, MiddleDrawerSolved, MiddleDrawerOpened, BottomDrawerSolved, BottomDrawerOpened}}},
      {"bonus/top-drawer", {.done = {StoryCleared, TopDrawerSolved, TopDrawerOpened, AllFiguresToppled}}},
      {"bonus/sword-rack", {.done = {StoryCleared, SwordRackSolved, SwordRackOpened}}},
      {"bonus/purple-door", {.done = {StoryCleared, PurpleDoorSolved, PurpleDoorOpened}, .holding = {Binoculars}}},
      {"bonus/insert-batteries", {.done = {StoryCleared}, .holding = {OfferingBoxBattery, ShelfBattery}}},
      {"bonus/set-clock", {.done = {StoryCleared}, .used = {OfferingBoxBattery, ShelfBattery}}},
      {"bonus/lift-futon", {.done = {StoryCleared, ClockSet}}},
  };
  for (const auto& [script, given] : deeds) {
    SCOPED_TRACE(script);
    startInHouse(given);
    // Ending in the hub is part of each script's contract, so that another can follow it.
    play("include " + script + ".play; expect view House");
  }
}

TEST_F(BackWallTest, TheYellowLockLeavesThePurpleHalfShut) {
  startInHouse({.done = {YellowDoorSolved}});
  open<ColorFusumaView>();
  const float shutX = node("right").x();
  // The door rests for a second and then slides for half a second, so this is the middle of the
  // slide: 138 of 276 units. The tolerance of 20 is about two frames of movement.
  wait(1.25f);
  EXPECT_NEAR(node("left").x(), shutX - 138, 20) << "half way after a quarter of a second";
  wait(1);
  EXPECT_NEAR(node("left").x(), shutX, 0.1);
  EXPECT_EQ(node("right").x(), shutX);
  // The rod's place is still covered by the purple door, so the tap reaches that door's lock
  // instead.
  tapOver("fishingRod");
  play("expect not got FishingRod; expect view FusumaPurpleInput");
}

TEST_F(BackWallTest, ThePurpleDoorPushesTheYellowOneBackAsItOpens) {
  startInHouse({.done = {YellowDoorSolved, YellowDoorOpened}});
  open<ColorFusumaView>();
  play("go left right; enter 3 3 2; expect done PurpleDoorOpened; take FishingRod fishingRod; expect not shown god");
}

TEST_F(BackWallTest, OneDrawerAtATimeOffersWhatItHolds) {
  for (const auto& screen : {TABLET, TALL_PHONE}) {
    startInHouse({.done = {TopDrawerSolved, TopDrawerOpened}}, screen);
    open<Drawer>();
    play("tap touch1; wait 0.5; expect shown open1/item; expect not shown open1/item2 open2/item");
    // With the top drawer open, this tap only pushes it back, which the scale of 0.96 confirms.
    // The bottle must then be out of reach until the drawer is opened again. After a tap
    // elsewhere, the same touch3 leads to the bottom drawer's lock.
    play("tap touch3; wait 0.5; expect view Drawer");
    EXPECT_FLOAT_EQ(node("open1").scale(), 0.96f);
    tapOver("open1/item");
    play("expect not got WaterBottle; tap touch1; take WaterBottle open1/item");
    play("settle; tap 150 365; tap touch3; expect view DrawerInputBottom");
  }
}

TEST_F(BackWallTest, ThePanelsHoldThePickUntilTheHelmetIsBack) {
  startInHouse({.holding = {Straw}});
  open<KabutoView>();
  // Without the helmet the panel does not move, so a tap at the item behind it must yield nothing.
  // The straw is the wrong thing to use here and has to stay unused.
  tapOver("2");
  tapOver("item");
  play("expect not got Pick; expect not shown kabuto; tap touch; use Straw touch; wait 3; expect view Kabuto");
  play("expect not used Straw; expect not shown obj");
}

TEST_F(BackWallTest, SlidingAPanelDoesNotOfferThePickAgain) {
  startInHouse({.done = {HelmetPanelsReleased}, .used = {Helmet}});
  open<KabutoView>();
  // Moving a panel after the pick is taken must not switch its node on again, or it could be
  // collected twice.
  play("expect shown kabuto; go 2 3; take Pick item; tap 2; wait 1");
  EXPECT_FALSE(node("item").isTouchEnabled());
}

TEST_F(BackWallTest, ASwordFollowsTheFingerAndSpringsBack) {
  startInHouse();
  open<KatanaView>();
  Node& sword = node("katana_3");
  const Vec2 home = sword.position();
  // The grip is off the sword's centre, so a sword that jumped to the finger would miss the
  // expected place by that offset. It has to move by as much as the finger does.
  const Vec2 grip = sword.screenBox().center() + Vec2{10, 60};
  player().press(grip);
  player().moveTo(grip + Vec2{-200, 30}, 0.2f);
  EXPECT_LT((sword.position() - home - Vec2{-200, 30}).length(), 0.1f);
  player().release();
  // Touch stays off while the sword springs back, so it cannot be caught on the way. It returns
  // with the sword exactly at home.
  EXPECT_FALSE(sword.isTouchEnabled());
  wait(0.25f);
  EXPECT_EQ(sword.position(), home);
  EXPECT_TRUE(sword.isTouchEnabled());
}

TEST_F(BackWallTest, TheRackShowsTheClueAndTheLockOfItsStage) {
  startInHouse({.done = {SwordRackSolved, SwordRackOpened}});
  play("face back; tap katana; expect not shown 07_15 button; tap touch; expect shown amida");
  // The rack's content is in place but cannot be taken yet; it takes one more tap on touch to
  // reach the cord.
  EXPECT_FALSE(node("open/item1").isTouchEnabled());
  play("tap touch; wait 0.2; take Cord open/item1; expect not shown open/item2");

  // The same rack once the story is cleared: the clue is now 07_15 with its button, the earlier
  // content is gone, and the touch leads to a second lock.
  startInHouse({.done = {StoryCleared, SwordRackSolved, SwordRackOpened}});
  play("face back; tap katana; expect shown 07_15 button; tap touch; expect not shown amida open/item1");
  play("tap touch; expect view KatanaInput2");
}

}  // namespace
