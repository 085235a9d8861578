/*
 * Starts the house at a given point of progress and checks what the hub then shows and where its
 * taps lead. Progress is a set of deeds done, items held and items used; play runs a short script
 * of moves and expectations against it. Each case starts the house afresh, so none depends on the
 * one before. Some cases are states that a quit can leave behind, such as a lock solved but not
 * yet opened.
 */
#include "core/ItemManager.h"
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;
using HouseTest = GameTest;

TEST_F(HouseTest, FacingsFollowTheProgress) {
  // Both lists hold node names separated by blanks and go into the script as they are. A node in
  // neither list is not checked.
  struct Case {
    Given progress;
    std::string facing;
    std::string shown;
    std::string hidden;
  };
  // The rows follow chains of progress. On the left, a used FilledKettle shows the kettle,
  // HouseMatch adds steam and fire, and HotKettle takes kettle and steam away again. At the back,
  // each board won moves on from card2 to card3 to card_empty.
  const std::vector<Case> cases{
      {{}, "front", "tapioca", "arrow bow button connect dohyo hisha hisha2 darero darero2 orange sumo1 sumo2 samurai"},
      {{.used = {ReadyBabyBottle, Arrow}}, "front", "samurai arrow", "bow hisha"},
      {{.done = {ArrowShot}, .used = {ReadyBabyBottle, Arrow, Bow}}, "front", "samurai bow", "arrow"},
      {{.done = {PowerOn}, .holding = {DrinkWithStraw}, .used = {ReadyBabyBottle, Bow, Pick, Cord}},
       "front",
       "hisha connect darero",
       "samurai bow tapioca hisha2"},
      {{.done = {PowerOn, StoryCleared, ClockSet}, .used = {Pick, PaperWrestler}},
       "front",
       "hisha2 button dohyo orange darero2 sumo1 sumo2",
       "hisha darero"},
      {{.done = {StoryCleared, ClockSet}, .holding = {Tape}}, "front", "darero", "sumo2"},
      {{}, "right", "1 2 3 4", "front phone pick riceCracker shishiodoshi"},
      {{.done = {DollsSolved}, .used = {Pick}}, "right", "front phone pick", "shishiodoshi"},
      {{.done = {DollsSolved, StoryCleared}, .used = {DrinkWithStraw, GardenSpanner}},
       "right",
       "riceCracker shishiodoshi",
       "phone"},
      {{},
       "back",
       "button_purple",
       "07_15 button hanafuda_soba hanafuda_suitcase card2 card_empty futon darero kabuto"},
      {{.done = {SobaCardPlaced}, .used = {Helmet}}, "back", "hanafuda_soba kabuto", "hanafuda_suitcase"},
      {{.done = {SobaCardPlaced, SuitcaseCardPlaced, CardBoard1Won}},
       "back",
       "card2",
       "hanafuda_soba hanafuda_suitcase card3"},
      {{.done = {CardBoard1Won, CardBoard2Won}}, "back", "card3", "card_empty"},
      {{.done = {CardBoard1Won, CardBoard2Won, CardBoard3Won, StoryCleared}},
       "back",
       "card_empty 07_15 button futon darero",
       "card2 card3 button_purple"},
      {{.done = {StoryCleared, ClockSet}}, "back", "futon", "darero"},
      {{}, "left", "button", "arrow_not bottle cat down fish fire kabuto kettle liquor open soup sukiyaki steam"},
      {{.used = {FilledKettle, PondFish, Coin}}, "left", "kettle fish bottle", "steam fire cat"},
      {{.used = {FilledKettle, PondFish, HouseMatch}}, "left", "kettle steam fire cat", "soup"},
      {{.holding = {Bow, ClosedBabyBottle}, .used = {FilledKettle, HotKettle, HouseMatch, Coin, HouseScrewdriver}},
       "left",
       "soup arrow_not open/baby",
       "kettle steam bottle"},
      {{.used = {HouseScrewdriver, ReadyBabyBottle}}, "left", "open", "open/baby"},
      {{.done = {ArrowShot}, .used = {HotKettle}}, "left", "down kabuto", "soup"},
      {{.done = {ArrowShot, StoryCleared}, .used = {Helmet, BankNote}},
       "left",
       "sukiyaki vm_display liquor",
       "button kabuto"},
  };
  for (const auto& [progress, facing, shown, hidden] : cases) {
    SCOPED_TRACE(facing + ": " + shown);
    startInHouse(progress);
    play("face " + facing + "; expect shown " + shown + "; expect not shown " + hidden);
  }
}

TEST_F(HouseTest, AnEmptyKettleLeftOverTheHearthShowsOnReturn) {
  startInHouse();
  play("go kotatsu");
  // This flag is not part of the given progress. It is set once the kotatsu is open, so the kettle
  // can appear only if the hub looks again on return.
  isKettleOverHearth = true;
  play("back; face left; expect shown kettle; expect not shown steam");
}

// A tap before the door moved by itself would open it, only for it to slide shut again or to open twice.
TEST_F(HouseTest, AnOpeningLeftOverFromBeforeAQuitCannotBeDisturbed) {
  struct Case {
    Given progress;
    std::string path, door;
    int slides;
  };
  // Each state has the cause of an opening but not its result, for example YellowDoorSolved
  // without YellowDoorOpened, so the view has to finish the opening by itself.
  const Case cases[] = {
      {{.done = {YellowDoorSolved}}, "face back; go fusuma", "left", 1},
      {{.used = {Helmet}}, "face back; go kabutoView", "2", 2},
      {{.used = {Pick}}, "face right; go kimonoView", "door", 4},
  };
  for (const auto& [progress, path, door, slides] : cases) {
    SCOPED_TRACE(path);
    startInHouse(progress);
    play(path);
    // The tap comes at once, without letting the view settle, so it falls before the door has
    // moved.
    player().tap(player().centerOf(door));
    wait(4);
    // A tap that got through would change the number of slides. The count has to begin anew with
    // each start: added up over the cases, it would be 1, 3 and 7.
    EXPECT_EQ(timesPlayed(fileName::DRAWER_OPEN), slides);
  }
}

TEST_F(HouseTest, TheAlcoveOpensWhateverStandsInIt) {
  // The same spot leads on according to progress: nowhere at first, to the samurai once the bottle
  // is used, and to HishaView once the pick is used too or the story is cleared.
  const std::vector<std::pair<Given, std::string>> cases{
      {{}, "House"},
      {{.used = {ReadyBabyBottle}}, "Samurai"},
      {{.used = {ReadyBabyBottle, Pick}}, "HishaView"},
      {{.done = {StoryCleared}}, "HishaView"},
  };
  for (const auto& [progress, view] : cases) {
    startInHouse(progress);
    play("go hishaView; wait 1; expect view " + view);
  }
}

}  // namespace
