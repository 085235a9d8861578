// A deed of the sumo corner that cannot be done, or a view that shows the wrong stage of the story.
#include "rooms/outdoor/ring/Bamboo.h"
#include "rooms/outdoor/ring/Panda.h"
#include "rooms/outdoor/ring/RingView.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

using RingsideTest = GameTest;

// All deeds run in one game, so each meets the progress that the earlier ones left behind. Their
// order in the list therefore matters.
TEST_F(RingsideTest, TheStoryCanBePlayed) {
  startInGrove({.done = {IncenseLit},
                .holding = {BambooGrass, TigerPicture, ChickenPicture, InkedBrush, Match, GrillFish, Fan, BananaPeel,
                            RiceCakes, NinjaSword}});
  for (const std::string deed :
       {"feed-panda", "hang-pictures", "order-lanterns", "take-net", "lay-net", "light-charcoal", "lay-fish",
        "fan-fish", "trip-wrestler", "take-hammer", "toast-cakes", "cut-bamboo"}) {
    play("include story/" + deed + ".play");
  }
}

// Starts with the lanterns solved and the net, the peel and the hammer used, which is where the
// story leaves the ring.
TEST_F(RingsideTest, TheBonusStageCanBePlayed) {
  startInGrove({.done = {StoryCleared, IncenseLit, LanternsSolved, LanternRewardSeen},
                .holding = {BonusMatch, Tape},
                .used = {GrillNet, BananaPeel, Hammer}});
  for (const std::string deed : {"look-at-cushions", "grill-shells", "tape-ring", "meet-helicopter"}) {
    play("include bonus/" + deed + ".play");
  }
}

TEST_F(RingsideTest, TheRingShowsAndOpensWhatProgressHasPutInIt) {
  // The nodes that RingView must show and hide at some progress, and the name of the view in which
  // a touch on the ring ends.
  struct Stage {
    Given progress;
    std::string shown;
    std::string hidden;
    std::string opens;
  };
  // From row to row the ring opens, the wrestler and the net give way to the fallen man and the
  // hammer, then the cushions come, and the helicopter follows once the tape is used. A closed
  // ring leads nowhere, so the first row stays in RingView.
  const std::vector<Stage> stages{
      {{}, "closed", "open sumo net down hammer 1 helicopter", "RingView"},
      {{.done = {LanternRewardSeen}}, "open sumo net", "closed down hammer", "Ring"},
      {{.done = {LanternRewardSeen}, .used = {GrillNet, BananaPeel}}, "open down hammer", "sumo net", "SumoDownRing"},
      {{.done = {LanternRewardSeen, StoryCleared}, .used = {BananaPeel, Hammer}},
       "zabuton 1 2 3 4",
       "down hammer helicopter god",
       "RingLine"},
      {{.done = {LanternRewardSeen, StoryCleared}, .used = {BananaPeel, Tape}}, "helicopter god", "down", "Helicopter"},
  };
  for (const Stage& stage : stages) {
    // The views in the last column all differ, so the name is enough to tell which stage failed.
    SCOPED_TRACE(stage.opens);
    startInGrove(stage.progress);
    open<RingView>();
    play("expect shown " + stage.shown + "; expect not shown " + stage.hidden + "; tap touch; wait 1");
    EXPECT_EQ(Player::viewName(), stage.opens);
  }
}

TEST_F(RingsideTest, TheHammerLeavesEveryViewOnTheWayBack) {
  startInGrove({.done = {LanternsSolved, LanternRewardSeen}, .used = {BananaPeel}});
  // Walks in view by view, because the loop below needs each of them still open underneath.
  play("face left; go ring touch touch; take Hammer hammer");
  // In the order in which the back button uncovers them. Each was built while the hammer still lay
  // there, so each has to notice that it was taken.
  for (const std::string view : {"SumoDownRing", "RingView", "Takeyabu"}) {
    play("back; expect view " + view + "; expect not shown hammer");
  }
}

TEST_F(RingsideTest, ThePandaTakesOnlyTheBambooGrass) {
  startInGrove({.holding = {BambooGrass, Carrot}});
  open<PandaView>();
  // Neither a bare tap nor another item may feed the panda, and the wait would reveal an answer
  // that comes late.
  play("expect shown wish; tap touch; use Carrot touch; wait 3; expect not used Carrot; expect not shown sasa");
  play("select BambooGrass; tap touch; take WhiteBrush; expect used BambooGrass");
  // The view outside has to change from the wish to the fed panda as well.
  play("back; expect shown obj; expect not shown wish");
}

TEST_F(RingsideTest, TheSpannerShowsOnlyBetweenTheCutAndItsTaking) {
  startInGrove({.holding = {BrokenSword, NinjaSword}});
  open<Bamboo>();
  // The broken sword does not cut, and the right sword does nothing when it is dropped beside the
  // bamboo.
  play("use BrokenSword touch; drag @NinjaSword 40 700; wait 5; expect not used BrokenSword NinjaSword");
  // Three seconds in, the cut is still going on: the bamboo stands and the spanner is not out yet.
  play("use NinjaSword touch; wait 3; expect not shown spanner; expect shown bamboo");
  // Quits in the middle of the cut. The sword is spent by then, so the resumed game must show the
  // cut as finished, with the spanner there to take and no particles left over.
  killAndResume();
  open<Bamboo>();
  play("expect not shown bamboo particle; take StrollerSpanner spanner; back");
  // Opened a third time, to show that a spanner once taken does not come back.
  open<Bamboo>();
  play("expect not shown spanner bamboo");
}

}  // namespace
