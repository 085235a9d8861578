// A kettle that is lost, doubled or never boils, in whatever order things are done and whenever the game is killed.
#include "core/ProgressManager.h"
#include "engine/Particles.h"
#include "rooms/house/hearth/IroriKettle.h"
#include "support/GameTest.h"

using enum ItemType;

namespace {

class KettleTest : public GameTest {
 protected:
  // Leaves the player at the hook with nothing selected by the script, so a test must still select
  // or use the kettle itself.
  void beginAtHook(const Given& progress) {
    startInHouse(progress);
    play("face left; go irori center");
  }

  // The cast is to a reference, so a path that leads to some other kind of node throws
  // std::bad_cast instead of passing for an emitter that is switched off.
  static bool isEmitting(const std::string& path) { return dynamic_cast<Particles&>(node(path)).isEmitting(); }

  /// Does whatever is still to do, as a player who has just come back would.
  void finishTheSoup() {
    // The order matters: the kettle must be filled and the fire lit before it can boil. Progress
    // is asked again at every step, so a step done before the kill is skipped. With the kettle
    // filled and the match still unused, for example, the run starts at lighting the hearth.
    if (!isGot(FilledKettle)) play("include story/fill-kettle.play");
    if (!isUsed(HouseMatch)) play("include story/light-hearth.play");
    if (!isUsed(FilledKettle)) play("include story/boil-kettle.play");
    // Covers a kettle that has been hung but not collected; it is taken straight off the hook with
    // no item in hand.
    if (!isGot(HotKettle)) play("face left; go irori center; take HotKettle touch; home");
    if (!isUsed(HotKettle)) play("include story/pour-soup.play");
    play("face left; expect shown soup fire; expect not shown kettle steam");
  }
};

TEST_F(KettleTest, HungOverTheFireItSteamsAfterTwoSeconds) {
  beginAtHook({.holding = {FilledKettle}, .used = {HouseMatch}});
  // The two waits stand on either side of the two seconds: no steam at 1.8, steam by about 2.2.
  play("select FilledKettle; tap touch; wait 1.8");
  EXPECT_FALSE(isEmitting("steam"));
  wait(0.4f);
  EXPECT_TRUE(isEmitting("steam"));
  EXPECT_EQ(timesPlayed(fileName::POT), 1);
  play("back; expect shown kettle particle_kettle; go center; take HotKettle touch; back");
  play("expect not shown kettle particle_kettle");
}

TEST_F(KettleTest, HungOverColdAshItStaysUntilTheFireHasBoiledIt) {
  beginAtHook({.holding = {FilledKettle, HouseMatch}, .used = {PondFish}});
  play("use FilledKettle touch; wait 3; tap touch; wait 1; expect shown kettle; expect not got HotKettle");
  // The fire is still out after 3.3 seconds and burns by about 4.8, when steam has yet to come.
  // The tap falls in the middle of this, and the boiling must still finish once the scene settles.
  play("select HouseMatch; tap touch; wait 3.3");
  EXPECT_FALSE(isEmitting("fire"));
  play("wait 1.5; tap 320 640");
  EXPECT_TRUE(isEmitting("fire"));
  EXPECT_FALSE(isEmitting("steam"));
  play("settle; expect not got HotKettle");
  EXPECT_TRUE(isEmitting("steam"));
  EXPECT_EQ(timesPlayed(fileName::CAT), 1);
  play("take HotKettle touch");
}

TEST_F(KettleTest, TheEmptyKettleLeavesTheBarOnlyWhileItHangs) {
  beginAtHook({.holding = {EmptyKettle, HouseMatch}});
  play("use EmptyKettle touch; wait 1; use HouseMatch touch; wait 1; settle; wait 1");
  play("expect shown kettle; expect not shown @EmptyKettle; expect not used EmptyKettle");
  EXPECT_FALSE(isEmitting("steam"));
  play("back; go fish_touch; expect shown kettle; home; expect shown kettle; go irori center");
  play("take EmptyKettle touch; expect shown @EmptyKettle; expect not shown kettle; expect not got HotKettle");
}

TEST_F(KettleTest, EitherResetTakesTheEmptyKettleOffTheHook) {
  for (const auto reset : {&ProgressManager::resetAllData, &ProgressManager::resetGingerBread}) {
    beginAtHook({.holding = {EmptyKettle}});
    play("use EmptyKettle touch; settle; expect shown kettle");
    (ProgressManager::getInstance().*reset)();
    // The flag belongs to the class and not to a scene, so it would outlive the reset and hang a
    // kettle that the new game does not have on the hook.
    EXPECT_FALSE(IroriKettle::KettleFlg);
    play("back; go center; expect not shown kettle");
  }
}

TEST_F(KettleTest, TheSoupCanBeMadeAfterAKillAtAnyMoment) {
  const std::string toHook = "face left; go irori center; ";
  const std::string filled = "include story/fill-kettle.play; " + toHook;
  const std::string boiling = filled + "use FilledKettle touch; use HouseMatch touch; wait 1; settle; ";
  // An entry is the whole script up to the kill. The final waits are short on purpose, so that the
  // game dies with an animation or a boil under way, and finishTheSoup then has to work from the
  // saved progress.
  for (const std::string& beforeKill : {
           toHook + "use EmptyKettle touch; wait 2",
           toHook + "use EmptyKettle touch; use HouseMatch touch; wait 2",
           toHook + "use EmptyKettle touch; wait 2; tap touch",
           filled + "use FilledKettle touch; wait 1",
           filled + "use FilledKettle touch; use HouseMatch touch; wait 2",
           boiling + "tap touch",
           boiling + "take HotKettle touch; back; go samurai; use HotKettle touch; wait 1",
       }) {
    SCOPED_TRACE(beforeKill);
    startInHouse({.holding = {EmptyKettle, WaterBottle, HouseMatch}});
    play(beforeKill);
    killAndResume();
    finishTheSoup();
  }
}

}  // namespace
