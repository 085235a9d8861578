// The ropes, the offering box and the shooting gallery: ways in that open too early, too late or not at all.
#include "rooms/outdoor/shrine/KagamiMochiView.h"
#include "rooms/outdoor/shrine/OfferBox.h"
#include "rooms/outdoor/shrine/TempleView.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

class TempleTest : public GameTest {
 protected:
  // The pause lets a rope come to rest first, since one that still swings ignores the next tap.
  void pull(std::initializer_list<int> ropes) {
    for (const int rope : ropes) play("wait 0.6; tap bell" + std::to_string(rope));
  }
};

TEST_F(TempleTest, OnlyTheLastSixPullsOfOneVisitCount) {
  startInGrove({.used = {Racket}});
  play("go temple center touch");
  // These three pulls followed by the 1 2 1 of the next visit would make 2 1 2 1 2 1, the
  // solution, so the test fails if pulls are carried over from one visit to the next.
  pull({2, 1, 2});
  play("back; tap touch");
  pull({1, 2, 1, 1, 2, 1, 2, 1, 2});
  play("wait 2; expect not done BellRopesSolved; expect not shown touch");
  // This tenth pull of the visit makes the last six 2 1 2 1 2 1; the four before them are
  // forgotten. The solution is not recorded at once but between 1.2 and 1.4 seconds later, with
  // input blocked in the meantime.
  play("tap bell1; wait 1.2; expect not done BellRopesSolved");
  EXPECT_TRUE(Player::isInputBlocked());
  play("wait 0.2; expect shown touch; tap touch; expect view KagamiMochiView");
}

TEST_F(TempleTest, ASwingingRopeCannotBePulledAgain) {
  startInGrove();
  open<TempleView>();
  // The second tap comes while the first rope still swings and is ignored. The other rope answers
  // at once, which makes two sounds in all.
  play("tap 216 680; wait 0.2; tap 216 680; tap 424 680");
  EXPECT_EQ(timesPlayed(fileName::TEMPLE), 2);
}

TEST_F(TempleTest, AScrewComesOutWhereTheFingerIsAndIsMissingInEveryView) {
  startInGrove({.done = {BellRopesSolved}, .holding = {Screwdriver}});
  open<TempleView>();
  // Screw 4 is tapped without the tool and stays. Screw 3 comes out by a tap with the tool
  // selected, and 2 by dragging; the second drag to 2 finds nothing to turn.
  play("tap box; expect not shown particle; tap 4; select Screwdriver; tap 3; use Screwdriver 2; use Screwdriver 2");
  EXPECT_EQ(timesPlayed(fileName::SCWREW), 2);
  // Two other views show the screws as well, and the second of them is checked for 1 and 2 only.
  play("back; expect shown 1 4; expect not shown 2 3");
  play("go touch touch; expect shown 1; expect not shown 2");
  play("back; tap box; expect not shown 2 3; use Screwdriver 4; expect not used Screwdriver");
  // The screwdriver is kept until the fourth and last screw is out.
  play("use Screwdriver 1; expect used Screwdriver");
}

TEST_F(TempleTest, TheLidIsHeldByTheScrewsAndByTheCat) {
  // With only Fan used the cat is gone but the screws hold the lid, so nothing meows. With only
  // Screwdriver used the cat holds it, and two taps half a second apart bring one meow.
  for (const auto& [used, meows] : {std::pair{Fan, 0}, {Screwdriver, 1}}) {
    startInGrove({.used = {used}});
    open<OfferBox>();
    play("tap 320 730; wait 0.5; tap 320 730; wait 1; expect not got Banana");
    EXPECT_EQ(node("open").scale(), 1);
    EXPECT_EQ(timesPlayed(fileName::CAT), meows);
  }
}

TEST_F(TempleTest, TheBatteryIsThereOnlyInTheBonusStageAndTheSolvedLockStaysOpen) {
  startInGrove({.used = {Fan, Screwdriver}});
  open<OfferBox>();
  play("tap touch; wait 1; expect shown banana; expect not shown battery");
  // The bonus lock is already solved, so a tap must open the box without asking for the code
  // again.
  startInGrove({.done = {StoryCleared, BonusOfferingBoxSolved, BonusOfferingBoxOpened}, .used = {Fan, Screwdriver}});
  open<OfferBox>();
  play("tap touch; take OfferingBoxBattery battery");
}

TEST_F(TempleTest, AShotNeedsOpenPanelsAndACork) {
  startInGrove({.done = {StoryCleared}, .holding = {Pistol}, .used = {CabinetCork}});
  open<KagamiMochiView>();
  // The panels are still shut, so the pistol does nothing.
  play("use Pistol touch; wait 1; expect not done FirstShotFired");
  // The tap opens the panels, but the pistol is tried before they have come to rest and again
  // after. Together these tries must give one shot.
  play("tap touch; use Pistol touch; settle; use Pistol touch; tap touch; wait 6");
  // The pistol stays in the bar because a second shot is still to come, for which there is no cork
  // yet.
  play("expect view KagamiMochiView; expect not used Pistol; expect shown tengu");
  EXPECT_EQ(timesPlayed(fileName::CRACKER), 1);
  EXPECT_FALSE(node("god").isTouchEnabled());
  // Half of the bar is left and it is yellow, both right after the shot and when the view is
  // opened anew.
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_EQ(node("hp/bar").scaleX(), 0.5f);
    EXPECT_EQ(node("hp/bar").color(), (Color{255, 255, 0}));
    play("back");
    open<KagamiMochiView>();
  }
}

TEST_F(TempleTest, ACandyLeftBehindCanBeFetchedLaterAndThenTheOfferingIsSeenAgain) {
  // FirstShotFired with Pistol used means that both shots are over, but the collectible has not
  // been picked up.
  startInGrove({.done = {StoryCleared, FirstShotFired}, .used = {Pistol}});
  open<KagamiMochiView>();
  EXPECT_FALSE(node("god").isTouchEnabled());
  // It can be touched only after the panels have been opened, so the way leads through touch
  // first.
  play("expect not shown tengu hp; go touch god; expect got TempleCollectible");
  play("tap touch; expect view KagamiMochi");
}

}  // namespace
