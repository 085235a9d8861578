/*
 * Runs the short scripts for single deeds one after another and checks that they all finish on the
 * House view. A deed gets a fresh start with its own progress, so none can lean on what an earlier
 * one left behind.
 */
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;
using DeedsTest = GameTest;

TEST_F(DeedsTest, EachIsDoneByTouchesAndEndsOnTheHub) {
  // A name is given without its ending, since the loop adds it: "story/slide-tiles" becomes
  // "include story/slide-tiles.play". Empty braces mean that the deed works from a new game.
  const std::vector<std::pair<std::string, Given>> deeds{
      {"story/open-oden-left", {}},
      {"story/slide-tiles", {}},
      {"story/look-at-pot", {}},
      {"story/take-knife", {.used = {PondFish, HouseMatch}}},
      {"story/arm-samurai", {.holding = {Bow, Arrow}, .used = {ReadyBabyBottle}}},
      {"story/take-chopsticks", {.used = {Pick}}},
      {"story/look-at-sill", {.used = {Pick}}},
      {"story/prune-bonsai", {.holding = {Shears}}},
      {"story/switch-on", {.holding = {Cord}, .used = {Pick}}},
      {"story/unlock-phone", {.holding = {Phone}, .used = {Pick}}},
      {"story/open-oden-right", {.done = {PhoneUnlocked}, .holding = {Phone}}},
      {"story/take-rope", {.holding = {Key}}},
      {"bonus/open-oden-right", {.done = {StoryCleared, OdenRightSolved, OdenRightOpened}, .used = {GardenSpanner}}},
      {"bonus/look-at-fans", {.done = {StoryCleared}}},
      {"bonus/win-sumo", {.done = {StoryCleared, ClockSet}, .holding = {PaperWrestler}, .used = {Cord}}},
  };
  for (const auto& [script, progress] : deeds) {
    SCOPED_TRACE(script);
    startInHouse(progress);
    play("include " + script + ".play; expect view House");
  }
}

}  // namespace
