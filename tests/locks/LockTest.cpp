// Every lock is worked by touch and read from its picture. What is expected of it is written here a second time, on
// purpose, so that a slip in a lock's constants or in its layout shows.
#include <cmath>
#include <set>

#include "core/ProgressManager.h"
#include "engine/Button.h"
#include "locks/BonusLocks.h"
#include "locks/ClockInput2.h"
#include "locks/HouseLocks.h"
#include "locks/OutdoorLocks.h"
#include "locks/TutorialInput.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

// Describes how a lock is worked and how its picture is read, so that one set of helpers can serve
// the whole table.
struct Face {
  // Symbols shows the one picture of its value, Tally shows as many pictures as its value, and
  // Digits writes the value as a button's title. Buttons takes presses in order, and Clock has two
  // hands to drag.
  enum class Kind { Symbols, Tally, Digits, Buttons, Clock };

  Kind kind;
  /// A wheel runs from `lowest` to `highest` and round again; 0 is a blank. Buttons are numbered the same way.
  int lowest = 0;
  int highest = 0;
  // The value on a fresh wheel, which need not be the lowest: the stone lantern runs from 1 to 7
  // but starts at 2.
  int start = 0;

  // Only wheels can be read back value by value; the other two kinds are just entered.
  bool hasWheels() const { return kind != Kind::Buttons && kind != Kind::Clock; }
  // One tap further, with the wrap at the top: on a wheel from 1 to 7, 6 gives 7 and 7 gives 1.
  // For buttons it names the neighbouring button, which is how a wrong press is made.
  int after(int value) const { return value == highest ? lowest : value + 1; }
};

Face symbols(int lowest, int highest, int start) {
  return {Face::Kind::Symbols, lowest, highest, start};
}

Face buttons(int count) {
  return {Face::Kind::Buttons, 1, count};
}

constexpr Face TALLY{Face::Kind::Tally, 0, 4};
constexpr Face DIGITS{Face::Kind::Digits, 0, 9};
constexpr Face CLOCK{Face::Kind::Clock};

// One row of the table: how to build the lock, how to work it, and what has to follow from its
// answer.
struct LockCase {
  // A function and not a view, because the tests build the same lock anew for each visit.
  Ptr<ObjectLayer> (*create)();
  Face face;
  /// For the clock, the degrees of its long and its short hand.
  Code answer;
  ConditionType solved;
  // How long input stays blocked, counted roughly from the moment the lock clicks and not from the
  // last press.
  float blockSeconds;
  // Without a value the lock needs nothing beforehand, and the prerequisite test skips it. An
  // empty Given is different: something is needed, but it is not part of the progress that a Given
  // can set up.
  std::optional<Given> prerequisite = std::nullopt;
};

// Wraps a lock's own create() in a function returning the base type, so that locks of different
// classes fit into one column of the table.
template <typename LockView>
Ptr<ObjectLayer> the() {
  return LockView::create();
}

Given done(ConditionType condition) {
  return {.done = {condition}};
}

Given used(ItemType item) {
  return {.used = {item}};
}

// clang-format off
const LockCase LOCKS[] = {
    // Its prerequisite is a step of the tutorial, which is not saved progress.
    {the<TutorialInput>,           symbols(0, 4, 0), {4, 1, 3, 1},          TutorialBoxSolved,        2,    Given{}},
    {the<RipChouchinInput>,        symbols(0, 4, 0), {1, 1, 3, 2},          TornLanternSolved,        3.5f},
    {the<WhiteBoxInput>,           symbols(0, 6, 0), {5, 1, 6, 3},          WhiteBoxSolved,           2},
    {the<ToolBoxInput>,            DIGITS,           {7, 0, 8},             ToolBoxSolved,            2,    done(GateOpened)},
    {the<PrinterInput>,            symbols(0, 3, 0), {3, 3, 1},             PressSolved,              2,    done(BellRopesSolved)},
    {the<GateInput>,               buttons(4),       {4, 4, 1, 1, 2},       GateSolved,               3},
    {the<LampLeftInput>,           symbols(1, 4, 1), {4, 2, 4},             LeftLampSolved,           2},
    {the<LampRightInput>,          symbols(0, 2, 0), {1, 1, 1, 1, 2, 1},    RightLampSolved,          2,    done(GateOpened)},
    {the<RyokanRightTopInput>,     symbols(0, 4, 0), {3, 3, 4, 4, 1},       TvTopRightSolved,         2.2f, done(IncenseLit)},
    {the<RyokanLeftBottomInput>,   symbols(1, 5, 1), {1, 4, 5, 3},          TvBottomLeftSolved,       2.2f},
    {the<RiceCookerInput_1>,       symbols(0, 3, 0), {1, 1, 3, 3, 2, 2},    RiceCookerSolved,         2,    done(ServingGameWon)},
    {the<RiceViewLeftInput>,       symbols(1, 2, 1), {1, 1, 2, 2, 1, 1},    ShelfLeftSolved,          2.2f, done(BellRopesSolved)},
    {the<RiceViewRightInput>,      TALLY,            {3, 3, 1, 4},          ShelfRightSolved,         2.2f},
    {the<RyokanFusumaInputLeft>,   TALLY,            {1, 3, 4, 2},          InnLeftDoorSolved,        2.5f, done(CartMoved)},
    {the<RyokanFusumaInputRight>,  buttons(3),       {2, 3, 3, 1, 2, 1},    InnRightDoorSolved,       2.5f, used(RiceCakes)},

    {the<FusumaYellowInput>,       symbols(0, 3, 0), {3, 2, 2, 1},          YellowDoorSolved,         2.5f},
    {the<FusumaPurpleInput>,       DIGITS,           {3, 3, 2},             PurpleDoorSolved,         2.5f},
    {the<OdenViewLeftInput>,       symbols(0, 2, 0), {2, 1, 1, 2, 2, 1},    OdenLeftSolved,           2.2f},
    {the<OdenViewRightInput>,      symbols(0, 3, 0), {3, 1, 1, 2},          OdenRightSolved,          2.2f, Given{{PhoneUnlocked}, {Phone}}},
    {the<LanternInput>,            symbols(1, 7, 2), {5, 3, 6, 1},          StoneLanternSolved,       2},
    {the<SuitcaseInput>,           TALLY,            {4, 2, 3, 3},          SuitcaseSolved,           2,    used(Chopsticks)},
    {the<ArrowsInputLeft>,         symbols(0, 4, 0), {4, 1, 4, 2},          ArrowsLeftSolved,         2.2f},
    {the<ArrowsInputRight>,        symbols(0, 3, 0), {3, 0, 2, 1, 1},       ArrowsRightSolved,        2.2f},
    {the<KatanaInput>,             symbols(0, 2, 0), {1, 2, 0, 2},          SwordRackSolved,          2,    used(Pick)},
    {the<DrawerInputTop>,          symbols(0, 4, 0), {1, 4, 4, 3},          TopDrawerSolved,          2},
    {the<DrawerInputCenter>,       symbols(0, 4, 0), {3, 1, 4, 4},          MiddleDrawerSolved,       2,    used(Pick)},
    {the<DrawerInputBottom>,       DIGITS,           {6, 4, 5},             BottomDrawerSolved,       2,    used(HotKettle)},
    {the<KotatsuBoxInput>,         buttons(3),       {3, 1, 2, 2, 3},       KotatsuBoxSolved,         2,    used(Pick)},

    {the<FusumaPurpleInput2>,      buttons(2),       {1, 2, 1, 1, 2, 1, 1}, BonusPurpleDoorSolved,    2.5f, Given{.holding = {Binoculars}}},
    {the<DrawerInputTop2>,         symbols(0, 2, 1), {2, 0, 1, 1},          BonusTopDrawerSolved,     2,    done(AllFiguresToppled)},
    {the<KatanaInput2>,            buttons(3),       {3, 1, 3, 2, 1, 1},    BonusSwordRackSolved,     2},
    {the<OdenViewRightInput2>,     symbols(0, 2, 0), {1, 2, 2, 1, 2},       BonusOdenRightSolved,     2.2f},
    {the<RyokanFusumaInputLeft2>,  buttons(5),       {4, 1, 5, 2, 3},       BonusInnLeftDoorSolved,   2.5f, used(BonusMatch)},
    {the<RiceCookerInput_2>,       buttons(4),       {2, 4, 3, 3, 1, 4},    BonusRiceCookerSolved,    2},
    {the<RyokanRightBottomInput2>, symbols(1, 5, 1), {3, 5, 2, 4},          BonusTvBottomRightSolved, 2.2f},
    {the<RyokanLeftTopInput2>,     symbols(0, 2, 0), {1, 2, 1, 2, 1, 2},    BonusTvTopLeftSolved,     2.2f},
    {the<ToolBoxInput2>,           buttons(2),       {1, 1, 2, 1, 2, 2, 1}, BonusToolBoxSolved,       2},
    {the<WhiteBoxInput2>,          symbols(1, 4, 1), {2, 2, 4, 1},          BonusWhiteBoxSolved,      2},
    {the<OfferBoxInput2>,          symbols(0, 4, 0), {4, 3, 2, 3},          BonusOfferingBoxSolved,   2},
    {the<RyokanFusumaInputRight2>, symbols(0, 3, 0), {3, 3, 1},             BonusInnRightDoorSolved,  2.5f, used(HotSauce)},
    {the<RiceViewRightInput2>,     symbols(1, 4, 1), {1, 1, 4, 4},          BonusShelfRightSolved,    2.2f},
    {the<ClockInput2>,             CLOCK,            {90, 210},             ClockSet,                 5},
};
// clang-format on

class LockTest : public GameTest {
 protected:
  // The lock is laid over whatever view is on top, so the grove has to be started first.
  static void show(const LockCase& lock) { Player::topView()->showNextLayer(lock.create()); }

  // Compares the picture with a value and changes nothing, so it can be asked between taps.
  static bool shows(const Face& face, const std::string& wheel, int value) {
    if (face.kind == Face::Kind::Digits) {
      return dynamic_cast<Button&>(node(wheel)).title().text() == std::to_string(value);
    }
    // Starts at 1 because a blank has no picture of its own: for 0 every symbol has to be hidden.
    for (int symbol = 1; symbol <= face.highest; ++symbol) {
      // With a value of 3, a tally must show pictures 1, 2 and 3 and hide 4, while a symbol wheel
      // must show picture 3 alone.
      const bool belongs = face.kind == Face::Kind::Tally ? symbol <= value : symbol == value;
      if (isShown(wheel + "/" + std::to_string(symbol)) != belongs) return false;
    }
    return true;
  }

  // Checks every value of each wheel before tapping on to the next. A wheel from 1 to 7 that
  // starts at 2 is read at 2, 3, 4, 5, 6, 7 and 1, and the last tap brings it back to 2, so the
  // lock is left as it was found.
  void turnEachWheelOnceRound(const LockCase& lock) {
    for (size_t index = 0; index < lock.answer.size(); ++index) {
      const std::string wheel = std::to_string(index + 1);
      int value = lock.face.start;
      // The test stands at the end of the loop because the value equals the start before the first
      // tap as well.
      do {
        ASSERT_TRUE(shows(lock.face, wheel, value)) << "wheel " << wheel << " at " << value;
        player().tap(wheel);
        value = lock.face.after(value);
      } while (value != lock.face.start);
    }
  }

  // Wheels turn one way only here, so a lower value is reached by going round. The limit of
  // highest + 1 taps covers a full round even with a blank, and it ends the loop if the value
  // never shows.
  void turnWheel(const Face& face, const std::string& wheel, int value) {
    for (int taps = 0; taps <= face.highest && !shows(face, wheel, value); ++taps) player().tap(wheel);
  }

  // Drags a hand to a point 180 away from its pivot. Zero degrees lies along positive y and 90
  // along positive x, which is why the sine goes into x: 90 ends at (180, 0) and 210 near (-90,
  // -156) from the pivot.
  void turnHand(const std::string& hand, int degrees) {
    const float angle = engine::toRadians(static_cast<float>(degrees));
    const Vec2 pivot = node(hand).position() + ObjectLayer::ROOM_ORIGIN;
    player().drag(player().aimAt(hand), pivot + Vec2{std::sin(angle), std::cos(angle)} * 180);
  }

  // Places count from 0, while the wheels' names count from 1. For buttons the place plays no
  // part; there the order of the calls makes the code.
  void enterPlace(const Face& face, size_t place, int value) {
    if (face.hasWheels()) {
      turnWheel(face, std::to_string(place + 1), value);
    } else if (face.kind == Face::Kind::Clock) {
      // The clock's code holds the long hand first and the short hand second.
      turnHand(place == 0 ? "long" : "short", value);
    } else {
      player().tap(std::to_string(value));
    }
  }

  void enter(const Face& face, const Code& code) {
    for (size_t place = 0; place < code.size(); ++place) enterPlace(face, place, code[place]);
  }

  /// The answer with one place wrong, for each place in turn.
  void enterNearMisses(const LockCase& lock) {
    const Face& face = lock.face;
    for (size_t place = 0; place < lock.answer.size(); ++place) {
      // Each miss starts again from the full answer, so exactly one place is wrong.
      Code code = lock.answer;
      // With the answer 4 1 3 1 on wheels from 0 to 4, the first miss is 0 1 3 1 and the second 4
      // 2 3 1. The clock's 90 becomes 120 and its 210 becomes 240.
      code[place] = face.kind == Face::Kind::Clock ? code[place] + 30 : face.after(code[place]);
      // The wrong place comes first, or the way from the last miss would lead through the answer.
      if (face.kind != Face::Kind::Buttons) enterPlace(face, place, code[place]);
      // This goes over the wrong place again, which costs a wheel no tap since it already shows
      // the value. From the miss 0 1 3 1, setting wheel 2 first leads through 0 2 3 1 to 4 2 3 1;
      // setting wheel 1 first would have passed through the answer 4 1 3 1.
      enter(face, code);
      // Longer than the 0.3 seconds within which a right answer has to count, so a miss that opens
      // the lock is noticed.
      wait(0.5f);
      ASSERT_FALSE(isDone(lock.solved)) << "wrong in place " << place + 1;
    }
  }

  // Allows a tenth of a second either way: for 2 seconds, input must still be blocked after 1.9
  // and free after 2.1.
  void expectInputBackAfter(float seconds) {
    wait(seconds - 0.1f);
    EXPECT_TRUE(Player::isInputBlocked());
    wait(0.2f);
    EXPECT_FALSE(Player::isInputBlocked());
  }
};

TEST_F(LockTest, EachOpensToItsAnswerAndToNoNearMiss) {
  for (const LockCase& lock : LOCKS) {
    const Given progress = lock.prerequisite.value_or(Given{});
    startInGrove(progress);
    // The tutorial box waits for this step, which a Given cannot set. It is set for every lock,
    // after the grove has started and before the lock is shown.
    TutorialSentence::count = TutorialSentence::OpenLock;
    show(lock);
    SCOPED_TRACE(Player::viewName());
    if (lock.face.hasWheels()) turnEachWheelOnceRound(lock);
    // A failed ASSERT leaves only the helper it stands in; this wrapper makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(enterNearMisses(lock));
    enter(lock.face, lock.answer);
    // The lock clicks between 0.2 and 0.3 seconds after the last press, so the block measured
    // below starts close to this point.
    wait(0.3f);
    ASSERT_TRUE(isDone(lock.solved));
    expectInputBackAfter(lock.blockSeconds);
    // An opened lock closes by itself and leaves the player on a hub view.
    EXPECT_TRUE(Player::topView()->isHub());
    // An item that was merely carried to the lock must count as used once the lock has opened.
    for (const ItemType key : progress.holding) EXPECT_TRUE(isUsed(key));
  }
}

TEST_F(LockTest, NoneOpensBeforeItsPrerequisite) {
  for (const LockCase& lock : LOCKS) {
    // Locks without a prerequisite would rightly open here.
    if (!lock.prerequisite) continue;
    // An item that has to be used is not enough in the bar.
    startInGrove({.holding = lock.prerequisite->used});
    show(lock);
    SCOPED_TRACE(Player::viewName());
    enter(lock.face, lock.answer);
    // Well beyond the 0.3 seconds that a lock takes to click.
    wait(1);
    EXPECT_FALSE(isDone(lock.solved));
    // That the way back still works shows that the refused answer did not leave input blocked.
    play("back; expect view Takeyabu");
  }
}

TEST_F(LockTest, ALockClicksAMomentAfterTheLastPressAndCannotBeLeftMeanwhile) {
  startInGrove();
  open<WhiteBoxInput>();
  play("enter 5 1 6 3");
  // Pressed straight after the answer, this must have no effect: the lock is still the top view
  // 1.2 seconds later.
  player().tap(player().centerOf("/footer/back"));
  // The click is pinned between 0.2 and 0.3 seconds after the last press.
  play("wait 0.2; expect not done WhiteBoxSolved; wait 0.1");
  EXPECT_TRUE(isDone(WhiteBoxSolved));
  EXPECT_EQ(timesPlayed(fileName::CORRECT), 1);
  // Counted from the last press, the lock is still open at about 1.2 seconds and gone at about
  // 1.4.
  wait(0.9f);
  EXPECT_EQ(Player::viewName(), "WhiteBoxInput");
  wait(0.2f);
  EXPECT_EQ(Player::viewName(), "Takeyabu");
}

TEST_F(LockTest, AnAnswerLeftTooEarlyOpensOnALaterVisitAndThenTheLockIsStill) {
  startInGrove();
  open<LampRightInput>();
  // The gate is not open yet, so the right answer does nothing, but the wheels keep it.
  play("enter 1 1 1 1 2 1; wait 1; back");
  complete(GateOpened);
  open<LampRightInput>();
  // No wheel is touched on this visit: the kept answer counts as soon as the lock is shown with
  // its prerequisite met.
  play("expect done RightLampSolved; settle");
  open<LampRightInput>();
  const int presses = timesPlayed(fileName::VANITY_BTN);
  // On a solved lock a tap neither turns the wheel nor plays the press sound. Wheel 1 still shows
  // 1 and wheel 5 still shows 2, as entered on the first visit.
  play("tap 1; wait 2; expect view LampRightInput; expect shown 1/1 5/2");
  EXPECT_EQ(timesPlayed(fileName::VANITY_BTN), presses);
}

TEST_F(LockTest, PressesAreForgottenBetweenVisits) {
  startInGrove();
  open<GateInput>();
  play("enter 4 4 1; back");
  open<GateInput>();
  // Together with the 4 4 1 of the first visit these presses would make the answer 4 4 1 1 2, so
  // the gate would open if they were carried over.
  play("enter 1 2; wait 1; expect not done GateSolved");
}

TEST_F(LockTest, TheToolBoxAndTheStoneLanternClearThemselves) {
  startInGrove({.done = {GateOpened}});
  open<ToolBoxInput>();
  play("enter 7 0 8; expect done ToolBoxSolved; settle");
  open<LanternInput>();
  play("enter 5 3 6 1; expect done StoneLanternSolved; settle");
  // Both go back to their starting values after being solved, which for the lantern is 2 on each
  // wheel and not the lowest value.
  EXPECT_EQ(open<ToolBoxInput>().enteredCode(), (Code{0, 0, 0}));
  EXPECT_EQ(open<LanternInput>().enteredCode(), (Code{2, 2, 2, 2}));
}

TEST_F(LockTest, ResetsPutTheWheelsBack) {
  // Runs one reset against every lock with wheels and answers the locks whose first wheel did not
  // go back. A lock is named by the condition it solves.
  const auto wheelsKeptBy = [this](void (ProgressManager::*reset)()) {
    std::set<ConditionType> kept;
    for (const LockCase& lock : LOCKS) {
      if (!lock.face.hasWheels()) continue;
      // A new start for each lock keeps the wheels and progress of the one before out of the
      // result.
      startInGrove();
      show(lock);
      // One tap is enough to move the wheel off its start, and leaving the lock puts the change
      // into what is kept between visits.
      play("tap 1; back");
      (ProgressManager::getInstance().*reset)();
      show(lock);
      // The wheel is read from a newly built view, so this checks what was kept and not what was
      // still on screen.
      if (!shows(lock.face, "1", lock.face.start)) kept.insert(lock.solved);
    }
    return kept;
  };
  // Even the full reset leaves the tutorial box's wheels as they are.
  EXPECT_EQ(wheelsKeptBy(&ProgressManager::resetAllData), std::set{TutorialBoxSolved});
  // This reset spares the wheels of three further locks: the printer and both shelves.
  EXPECT_EQ(wheelsKeptBy(&ProgressManager::resetGingerBread),
            (std::set{TutorialBoxSolved, PressSolved, ShelfLeftSolved, ShelfRightSolved}));
}

}  // namespace
