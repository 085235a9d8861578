// A deed at the shrine that cannot be done by touches, on some screen.
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

// A script below the folder of the walkthroughs, without its ending, and the progress from which
// it must be playable.
struct Deed {
  const char* script;
  Given given;
};

// Each deed lists what it needs, so it can run alone and in any order. The second shot, for
// example, names the first as fired and adds the second cork, LiquorCork, which the first does
// without.
const std::vector<Deed> DEEDS{
    {"story/tiger-picture", {}},
    {"story/torn-lantern", {}},
    {"story/look-at-digits", {}},
    {"story/tengu-duel", {.holding = {Racket}}},
    {"story/bell-ropes", {.used = {Racket}}},
    {"story/look-at-offering", {.done = {BellRopesSolved}, .used = {Racket}}},
    {"story/banish-ghost", {.holding = {Charm}}},
    {"story/light-incense", {.holding = {Match}, .used = {Charm}}},
    {"story/offering-screws", {.holding = {Screwdriver}, .used = {Racket}}},
    {"story/offering-banana", {.used = {Racket, Screwdriver, Fan}}},
    {"bonus/offering-battery", {.done = {StoryCleared}, .used = {Racket, Screwdriver, Fan, Banana}}},
    {"bonus/first-shot", {.done = {StoryCleared, BellRopesSolved}, .holding = {Pistol}, .used = {Racket, CabinetCork}}},
    {"bonus/second-shot",
     {.done = {StoryCleared, BellRopesSolved, FirstShotFired},
      .holding = {Pistol},
      .used = {Racket, CabinetCork, LiquorCork}}},
};

using ShrineWalkthroughTest = GameTest;

TEST_F(ShrineWalkthroughTest, EveryDeedCanBeDoneOnTheShortestAndTheTallestScreen) {
  for (const auto& [script, given] : DEEDS) {
    // A layout that holds on both extremes of height is tried for each deed, in a new game each
    // time.
    for (const auto& screen : {TABLET, TALL_PHONE}) {
      SCOPED_TRACE(script);
      startInGrove(given, screen);
      // A step that fails throws. Catching it here lets the remaining deeds and screens run, and
      // the trace names the script. The std::string is needed because two plain character pointers
      // cannot be joined with a plus.
      EXPECT_NO_THROW(play(std::string("include ") + script + ".play; expect view Takeyabu"));
    }
  }
}

TEST_F(ShrineWalkthroughTest, TheDuelIsWonWhicheverLanesTheTenguServes) {
  // The seed decides the lanes of the serves, so twenty fixed seeds give twenty duels that can be
  // repeated exactly. A failing seed is named in the message.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    startInGrove({.holding = {Racket}}, {.seed = seed});
    EXPECT_NO_THROW(play("include story/tengu-duel.play")) << "seed " << seed;
  }
}

}  // namespace
