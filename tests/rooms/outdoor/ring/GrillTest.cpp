// A grill that takes things out of turn, swallows the match too early, or acts out the wrong answer.
#include "rooms/outdoor/ring/Helicopter.h"
#include "rooms/outdoor/ring/SevenSteelNet.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

class GrillTest : public GameTest {
 protected:
  // Opens the grill directly with the given progress, so each stage of the cooking can be tested
  // without playing the ones before it.
  void begin(const Given& progress) {
    startInGrove(progress);
    open<SevenSteelNet>();
  }

  /// The numbers of the nodes `name`1 to `name``count`, in the order in which they appear.
  std::string watch(const std::string& name, int count, int seconds) {
    std::string seen;
    // One entry more than there are nodes, because they are numbered from 1; entry 0 stays unused.
    std::vector<bool> wasClear(count + 1);
    for (int tenth = 0; tenth < 10 * seconds; ++tenth) {
      wait(0.1f);
      for (int number = 1; number <= count; ++number) {
        const bool isClear = node(name + std::to_string(number)).opacity() > 200;
        // Adds a number only when its node turns clear. One that stays above 200 for many tenths
        // counts once, and one that fades and returns counts again, as with the two 3s of
        // "233121". Nodes that turn clear within the same tenth are added by number.
        if (isClear && !wasClear[number]) seen += std::to_string(number);
        wasClear[number] = isClear;
      }
    }
    return seen;
  }
};

TEST_F(GrillTest, ItRefusesWhatComesOutOfTurn) {
  // The fish comes before the net, the fan before fish and fire, the match to charcoal that
  // already burns, and the bonus match to a grill with nothing on it.
  const std::vector<std::pair<std::string, Given>> refusals{
      {"GrillFish", {.holding = {GrillFish}}},
      {"Fan", {.holding = {Fan}, .used = {GrillNet}}},
      {"Match", {.done = {GrillLit, IncenseLit}, .holding = {Match}}},
      {"BonusMatch", {.done = {StoryCleared, IncenseLit}, .holding = {BonusMatch}}},
  };
  for (const auto& [item, progress] : refusals) {
    begin(progress);
    play("use " + item + " touch; wait 15; expect not used " + item);
  }
}

TEST_F(GrillTest, TheMatchIsKeptWhileTheIncenseStillNeedsIt) {
  // IncenseLit is not among the progress, so the match must outlive the lighting of the charcoal.
  begin({.holding = {Match}});
  play("use Match touch; expect done GrillLit; expect shown red; expect not used Match");
}

TEST_F(GrillTest, TheCakesSwellInTheOrderOfTheirLockOverAndOver) {
  begin({.done = {GrillLit}, .used = {GrillNet, RiceCakes}});
  EXPECT_EQ(watch("mochi", 3, 10), "233121");
  // The three seconds between two rounds are a pause; without it the player could not tell where
  // the order begins.
  EXPECT_EQ(watch("mochi", 3, 3), "");
  EXPECT_EQ(watch("mochi", 3, 10), "233121");
}

TEST_F(GrillTest, TheShellsOpenInTheOrderOfTheirLockAndAgainOnceAllAreShut) {
  begin({.done = {StoryCleared, GrillLit}, .used = {GrillNet, RiceCakes, BonusMatch}});
  play("expect shown close_shell red; expect not shown mochi_close mochi_color");
  EXPECT_EQ(watch("open", 5, 8), "41523");
  // Shutting four shells is not enough: none reopens while the fifth stands open. Shutting that
  // one starts the round from the beginning.
  play("go touch_1 touch_2 touch_3 touch_4; wait 5; expect not shown open1 open2 open3 open4; tap touch_5");
  EXPECT_EQ(watch("open", 5, 8), "41523");
}

TEST_F(GrillTest, ComingBackStartsNoSecondCrackle) {
  begin({.done = {GrillLit}});
  // Lays another view over the grill and returns, which is where a second crackle could be started
  // beside the first.
  open<Helicopter>();
  play("back; wait 0.5");
  const int before = timesPlayed(fileName::BONFIRE);
  wait(5);
  // One crackle a second. Two running side by side would give ten.
  EXPECT_EQ(timesPlayed(fileName::BONFIRE) - before, 5);
}

TEST_F(GrillTest, FanningTheFishShowsTheCatAndReturnsToAnEmptyNet) {
  begin({.done = {GrillLit}, .holding = {Fan}, .used = {GrillNet, GrillFish}});
  // The scene moves to the offering box, where the cat smells the fish, and comes back by itself
  // without any tap.
  play("use Fan touch; expect view OfferBox; expect shown cat particle; expect view SevenSteelNet");
  play("expect used Fan; expect not shown fish");
  EXPECT_EQ(timesPlayed(fileName::CAT), 1);
}

}  // namespace
