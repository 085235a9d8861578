// Things that can be had too early, and views that disagree about the progress.
#include "core/DataManager.h"
#include "rooms/outdoor/inn/Ryokan.h"
#include "support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

// Serves both as a complete list of conditions and as a tail appended to other progress.
const std::vector BONUS_STAGE{StoryCleared, HowToMoveCardSeen};

class InnTest : public GameTest {
 protected:
  // Opens the inn straight from the grove, so the way there is not part of these tests. Calling it
  // again within a test begins a new game with the new progress.
  void enterInn(const Given& progress = {}, const platform::HeadlessOptions& options = {}) {
    startInGrove(progress, options);
    open<Ryokan>();
  }
  /// Touches the node's place, whatever lies over it.
  void tapOver(const std::string& path) {
    // The tap below goes to a bare screen position, so it has to wait until the game accepts input
    // again.
    player().waitForInput();
    player().tap(player().centerOf(path));
  }
};

TEST_F(InnTest, AShutDoorTakesTheTouchAndShowsItsLock) {
  // Each row names the way to a view, a thing that lies behind a shut door there, and the lock
  // that must open when the player touches the spot where that thing is.
  const struct {
    std::string way, hidden, lock;
  } cases[] = {{"tv top", "scissors", "RyokanRightTopInput"},     {"tv bottom", "racket", "RyokanLeftBottomInput"},
               {"fusuma", "center", "RyokanFusumaInputLeft"},     {"fusuma", "corkScrew", "RyokanFusumaInputRight"},
               {"riceCooker", "matchStick", "RiceViewLeftInput"}, {"riceCooker", "matchBox", "RiceViewRightInput"}};
  // The layout depends on the screen, so the doors have to cover their things on the tall one and
  // on the tablet alike.
  for (const auto& screen : {TALL_PHONE, TABLET}) {
    for (const auto& [way, hidden, lock] : cases) {
      enterInn({}, screen);
      play("go " + way);
      tapOver(hidden);
      EXPECT_EQ(Player::viewName(), lock);
    }
  }
}

TEST_F(InnTest, BonusThingsWaitForTheBonusStage) {
  // The paths are read after walking the way, so "2/button" is the button that sits on node 2 of
  // the view reached.
  const struct {
    std::string way;
    std::vector<std::string> things;
  } cases[] = {{"tv", {"button"}},
               {"tv top", {"paper", "2/button", "3/button"}},
               {"tv bottom", {"pistol", "2/button", "3/button"}},
               {"fusuma", {"god_purple", "paperSumo", "2/button", "3/button"}},
               {"fusuma 2 center", {"sumo"}},
               {"riceCooker", {"battery", "button", "left/button", "right/button"}},
               {"zabuton", {"button"}}};
  for (const bool bonus : {false, true}) {
    for (const auto& [way, things] : cases) {
      // Both locks of the left door count as solved and opened, so that the way "fusuma 2 center"
      // can be walked in either stage without entering a code.
      Given progress{.done = {InnLeftDoorSolved, InnLeftDoorOpened, BonusInnLeftDoorSolved, BonusInnLeftDoorOpened}};
      if (bonus) progress.done.insert(progress.done.end(), BONUS_STAGE.begin(), BONUS_STAGE.end());
      enterInn(progress);
      // Checked before walking on, because this is the button in the view of the inn itself.
      EXPECT_EQ(isShown("button"), bonus);
      play("go " + way);
      for (const auto& thing : things) EXPECT_EQ(isShown(thing), bonus) << way << ": " << thing;
    }
  }
}

TEST_F(InnTest, AnOpeningDoorSendsItsPartnerOutOfTheWay) {
  enterInn();
  // Door 1 is touched before door 2 is unlocked. The racket can be taken afterwards only if
  // neither door is left lying over it.
  play("go tv bottom 1 2; enter 1 4 5 3; take Racket racket");
  play("back; back; go riceCooker right; enter 3 3 1 4; take MatchBox matchBox");
}

TEST_F(InnTest, AVisitToTheCookerShutsItsCupboard) {
  // The cupboard's lock is already solved, so a touch on its door is enough to open it and no code
  // comes between.
  enterInn({.done = {ShelfLeftSolved, ShelfLeftOpened}});
  play("tap riceCooker");
  // Read before the visit, as the place to which the door has to return.
  const Vec2 shut = node("left").position();
  play("go left touch; back");
  EXPECT_NEAR(node("left").x(), shut.x, 0.01f);
  // The door was shut, not locked: one tap opens it again and the matchstick can be reached.
  play("tap left; take MatchStick matchStick");
}

// A player who left a lock of the story unsolved meets it again in the bonus stage: a door asks for both of its locks
// in turn and opens after the first, while a lid asks only for the lock of the bonus stage.
TEST_F(InnTest, InTheBonusStageADoorStillWantsItsStoryLockAndALidDoesNot) {
  Given bonus{.done = {CartMoved}};
  bonus.done.insert(bonus.done.end(), BONUS_STAGE.begin(), BONUS_STAGE.end());

  enterInn(bonus);
  play("tap fusuma");
  const float shut = node("2").x();
  // The story lock comes first even though the story counts as cleared. Its code 1 3 4 2 is enough
  // to open the door.
  play("tap 2; expect view RyokanFusumaInputLeft; enter 1 3 4 2; expect view RyokanFusuma");
  play("expect done InnLeftDoorOpened BonusInnLeftDoorOpened; settle");
  // The door has slid 163 units to the left although its second lock has not been entered yet.
  EXPECT_NEAR(node("2").x(), shut - 163, 0.01f);
  play("tap 2; expect view RyokanFusumaInputLeft2");

  enterInn(bonus);
  // The lid goes directly to its second lock, and this one code marks both the story's lid and the
  // bonus lid as opened.
  play("go riceCooker touch touch; expect view RiceCookerInput2; enter 2 4 3 3 1 4; expect view RiceCooker");
  play("expect done RiceCookerOpened BonusRiceCookerOpened; expect shown open corkScrew");
}

TEST_F(InnTest, OnlyTheFourthCushionFreesTheScrewdriverAndTheParcelPutsItBack) {
  enterInn();
  // The first three cushions are lifted before the fourth, to show that none of them makes the
  // screwdriver touchable.
  play("go zabuton touch_1 touch_2 touch_3");
  EXPECT_FALSE(node("driver").isTouchEnabled());
  // Lifts the fourth cushion, goes into the close-up of the parcel and returns. After a second the
  // cushion lies flat again at scale 1 and covers the screwdriver, so it has to be lifted once
  // more before the screwdriver can be taken.
  play("go touch_4 touch; back; wait 1");
  EXPECT_FALSE(node("driver").isTouchEnabled());
  EXPECT_EQ(node("4").scale(), 1);
  play("tap touch_4; take Screwdriver driver");
}

TEST_F(InnTest, ALiftedCushionClearsWhatItHid) {
  enterInn();
  play("go zabuton touch_4; wait 0.6");
  // The left edge of the lifted cushion must have passed the right edge of the screwdriver. A mere
  // overlap would leave part of it hidden and the touch in doubt.
  EXPECT_GT(node("4").screenBox().origin.x, node("driver").screenBox().origin.x + node("driver").size().width);
}

TEST_F(InnTest, TheParcelIsCutOnlyCloseUpAndLooksTheSameFromEverywhere) {
  enterInn({.holding = {Scissors, Hammer}});
  // The scissors are refused from the wider view, and the hammer is refused in the close-up. The
  // long wait gives a wrongly started cut time to show itself.
  play("tap zabuton; use Scissors touch; tap touch; use Hammer touch; wait 3; expect not used Scissors Hammer");
  // The cut takes about a second: nothing has changed after 0.9 seconds, and the opened parcel is
  // there after 1.1.
  play("select Scissors; tap touch; wait 0.9; expect not shown open item; wait 0.2");
  EXPECT_TRUE(isShown("item"));
  // The carrot is called item in the close-up and in the inn, but carrot in the view between them,
  // so the names alternate on the way out.
  play("back; expect shown open carrot; back; expect shown open item");
  play("go zabuton touch; take Carrot item; back; expect not shown carrot; back; expect not shown item");
}

TEST_F(InnTest, TheBottleAnswersKnocksWhileItIsWhole) {
  enterInn({.holding = {Hammer, Scissors}});
  play("go fusuma 4 right; tap touch");
  // Follows the first tap at once, while that knock is still going on, and must not add a second
  // one.
  tapOver("touch");
  EXPECT_EQ(timesPlayed(fileName::KNOCK), 1);
  play("wait 0.5; tap touch; use Scissors touch; wait 3; expect not used Scissors");
  play("use Hammer touch; take RiceCakes mochi; tap touch");
  // The two knocks are the first tap and the one after the pause. The quick second tap, the
  // scissors, the hammer and the tap on the empty place add none.
  EXPECT_EQ(timesPlayed(fileName::KNOCK), 2);
  EXPECT_EQ(timesPlayed(fileName::BREAK_VASE), 1);
}

TEST_F(InnTest, TheAlcoveLooksTheSameFromTheDoors) {
  // The rows follow the bottle through the game: whole, broken with the rice cakes in it, emptied,
  // whole again in the bonus stage, and broken with the collectible in it.
  const struct {
    Given progress;
    bool bottle, riceCakes, collectible;
  } cases[] = {{{}, true, false, false},
               {{.used = {Hammer}}, false, true, false},
               {{.used = {Hammer, RiceCakes}}, false, false, false},
               {{.done = BONUS_STAGE, .used = {Hammer, RiceCakes}}, true, false, false},
               {{.done = BONUS_STAGE, .used = {Hammer, RiceCakes, BonusHammer}}, false, false, true}};
  for (const auto& [progress, bottle, riceCakes, collectible] : cases) {
    // Both views are held against the same three flags. The collectible is god_red in the view of
    // the doors and god in the close-up.
    const std::array expected{bottle, riceCakes, collectible};
    enterInn(progress);
    play("go fusuma 4");
    EXPECT_EQ((std::array{isShown("bottle"), isShown("mochi"), isShown("god_red")}), expected);
    play("tap right");
    EXPECT_EQ((std::array{isShown("bottle"), isShown("mochi"), isShown("god")}), expected);
  }
}

TEST_F(InnTest, TheScreensOpenFirstAndThenLeadToTheGame) {
  enterInn();
  // The first touch slides the screens apart and stays in this view; only the second one starts
  // the game.
  play("go shoji touch; settle; expect view RyokanShojiView; expect shown 1; tap touch; expect view GameLayer");
}

TEST_F(InnTest, ANewRecordShutsTheScreensOnANewScene) {
  enterInn({.done = BONUS_STAGE});
  // The record is written straight into the preferences, so no round of sushi has to be played.
  // The picture is one ahead of it: a record of 1 shows picture 2, and 2 shows picture 3.
  engine::preferences().setInt(DataManager::SUSHI_GAME, 1);
  play("go shoji touch touch; back; expect shown 2; expect not shown 1 3");
  // The record did not change during this visit to the game, so the left screen is still drawn
  // aside, below 300.
  EXPECT_LT(node("left").x(), 300);
  play("tap touch");
  // Changed while the game lies open, as a better round would do. On the way back the view must
  // show the next picture and have its screens shut, with the left one beyond 300 again.
  engine::preferences().setInt(DataManager::SUSHI_GAME, 2);
  play("back; expect shown 3; expect not shown 1 2");
  EXPECT_GT(node("left").x(), 300);
}

}  // namespace
