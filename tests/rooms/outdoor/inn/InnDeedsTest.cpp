// The inn's part of the walkthroughs: each deed can be done by touch, from the least progress that it needs.
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

// The script path leaves out the folder prefix and the .play ending that playAll adds, and needs
// holds what this deed asks for beyond the stage shared by its whole list.
struct Deed {
  std::string script;
  Given needs;
};

class InnDeedsTest : public GameTest {
 protected:
  // Starts a new game for each deed, so one that fails or changes progress cannot help or spoil
  // the next.
  void playAll(const std::vector<Deed>& deeds, const std::vector<ConditionType>& stage) {
    // Each deed is copied, because the stage is appended to needs below while the list itself is
    // const.
    for (auto [script, needs] : deeds) {
      SCOPED_TRACE(script);
      needs.done.insert(needs.done.end(), stage.begin(), stage.end());
      startInGrove(needs);
      // The last expectation makes a script lead back to the grove, so a deed that leaves the
      // player stuck in a close-up fails too.
      play("include " + script + ".play; expect view Takeyabu");
    }
  }
};

TEST_F(InnDeedsTest, Story) {
  playAll({{"story/lift-cushions", {}},
           {"story/paint-paper", {.holding = {InkedBrush}}},
           {"story/take-chicken", {}},
           {"story/count-cups", {.done = {CartMoved}}},
           {"story/take-racket", {}},
           {"story/mirror-candles", {.done = {BellRopesSolved}}},
           {"story/count-segments", {}},
           {"story/take-scissors", {.done = {IncenseLit}}},
           {"story/cut-parcel", {.holding = {Scissors}}},
           {"story/serve-sushi", {}},
           {"story/open-cooker", {.done = {ServingGameWon}}},
           {"story/break-bottle", {.holding = {Hammer}}},
           {"story/take-corkscrew", {.used = {RiceCakes}}}},
          {GateSolved, GateOpened});
}

TEST_F(InnDeedsTest, BonusStage) {
  // The items listed as used stand for the story's own deeds: the bottle, for instance, is whole
  // again only after Hammer and RiceCakes have been used.
  playAll({{"bonus/break-bottle", {.holding = {BonusHammer}, .used = {Hammer, RiceCakes}}},
           {"bonus/open-cooker", {.used = {Fan}}},
           {"bonus/seat-cats", {}},
           {"bonus/turn-tassels", {.done = {ShelfRightSolved, ShelfRightOpened}}},
           {"bonus/thread-skewer", {.done = {InnRightDoorSolved, InnRightDoorOpened}, .used = {HotSauce}}},
           {"bonus/press-shells", {.done = {InnLeftDoorSolved, InnLeftDoorOpened}, .used = {BonusMatch}}},
           {"bonus/take-pistol", {}}},
          {GateSolved, GateOpened, StoryCleared, HowToMoveCardSeen});
}

}  // namespace
