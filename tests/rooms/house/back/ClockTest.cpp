/*
 * Drives the house's clock puzzle with scripted touches: a battery that goes in behind a lid, two
 * hands dragged to marks, and the ringing that follows the right time. Each test starts from its
 * own progress. The tests of the face call openClockFace before turn, because turn looks the hands
 * up in the view that is open. Letting go of a hand is what settles its mark, so turn ends with
 * the finger up.
 */
#include <cmath>

#include "locks/ClockInput2.h"
#include "rooms/house/back/FutonView.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

class ClockTest : public GameTest {
 protected:
  void openClockFace() {
    startInHouse({.done = {StoryCleared}, .used = {OfferingBoxBattery, ShelfBattery}});
    play("face back; go center clock_floor; expect view ClockInput2");
  }

  void turn(const std::string& hand, float degrees) {
    const float angle = engine::toRadians(degrees);
    play("press " + hand);
    // The angle runs from the y axis towards the x axis: 0 puts the finger at (0, 180) from the
    // hand's position, and 90 puts it at (180, 0).
    player().moveTo(node(hand).position() + ObjectLayer::ROOM_ORIGIN + Vec2{std::sin(angle), std::cos(angle)} * 180,
                    0.1f);
    player().release();
  }
};

TEST_F(ClockTest, ABatteryGoesInOnlyWhileTheLidIsOpen) {
  startInHouse({.done = {StoryCleared}, .holding = {ShelfBattery}});
  open<FutonView>();
  play("expect shown darero; expect not shown futon_touch god");
  play("tap clock_floor; use ShelfBattery target; wait 1; expect not used ShelfBattery");
  play("tap clock/touch; use ShelfBattery target; expect used ShelfBattery; tap clock/open; expect not shown clock");
  play(
      "go clock_floor clock/touch; expect view FutonView; expect shown clock/battery2; expect not shown "
      "clock/battery1");
}

TEST_F(ClockTest, AHandSnapsToTheNearestMarkAndStaysThereBetweenVisits) {
  openClockFace();
  // Marks lie 30 degrees apart, so 45 is the border between 30 and 60. A release at 350 goes on to
  // 360 rather than 0, and 284 falls back to 270.
  const std::pair<float, float> releases[] = {{44.9f, 30}, {45.1f, 60}, {350, 360}, {284, 270}};
  for (const auto& [released, mark] : releases) {
    turn("long", released);
    EXPECT_EQ(node("long").rotation(), mark) << released;
  }
  play("back; tap clock_floor; expect view ClockInput2");
  EXPECT_EQ(node("long").rotation(), 270);
  EXPECT_EQ(node("short").rotation(), 150);
}

TEST_F(ClockTest, TheRightTimeRingsAndWakesTheGhost) {
  openClockFace();
  // The right angles on the wrong hands must not count; swapped over below, they solve the clock.
  turn("short", 90);
  turn("long", 210);
  play("wait 1; expect not done ClockSet");
  turn("long", 90);
  turn("short", 210);
  play("expect done ClockSet; wait 3.3; expect view ClockInput2; expect view House");
  EXPECT_EQ(timesPlayed(fileName::BELL), 10);
  EXPECT_EQ(timesPlayed(fileName::DOWN_MAN), 1);
  play("tap center; expect not shown darero");
  EXPECT_FALSE(node("clock_floor").isTouchEnabled());
}

TEST_F(ClockTest, TheFutonHidesItsCollectibleOnlyOnce) {
  startInHouse({.done = {StoryCleared, ClockSet}, .used = {FutonCollectible}});
  open<FutonView>();
  play("tap futon_touch; expect not shown futon god");
}

}  // namespace
