// A door that opens too soon, a scene that strands the player, a wrong tune, or a lord who will not fall to one finger.
#include "rooms/house/hall/KimonoView.h"
#include "rooms/house/hall/Otonosama.h"
#include "rooms/house/hall/OtonosamaRoad.h"
#include "rooms/house/hall/SuitcaseView.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

class HallTest : public GameTest {
 protected:
  // Puts the hall in its state after the story, with the door open, the Pick given away and the
  // power scene already seen, so that no scene gets in the way of the lords.
  void startBonusStage() {
    startInHouse(
        {.done = {StoryCleared, KimonoDoorOpened, KotatsuBoxOpened, PowerOn, HallPowerSceneSeen}, .used = {Pick}});
  }
};

TEST_F(HallTest, TheStoryCanBePlayed) {
  // The scripts share one game and run in story order. What happens outside the hall, such as the
  // kotatsu box and the power, is completed by hand between them.
  startInHouse({.holding = {Pick}, .used = {Chopsticks}});
  play("include story/give-pick.play; include story/look-at-road.play");
  complete(KotatsuBoxOpened);
  play("include story/open-suitcase.play; include story/look-at-sashes.play");
  complete(PowerOn);
  complete(HallPowerSceneSeen);
  play("include story/look-at-lords.play");
}

TEST_F(HallTest, TheBonusStageCanBePlayed) {
  startBonusStage();
  play("include bonus/look-at-tune.play; include bonus/topple-lords.play");
  play("tap kimonoView; expect shown down2 down3; expect not shown standup darero");
}

TEST_F(HallTest, WithoutThePickTheDoorOnlyRattles) {
  startInHouse({.holding = {Chopsticks}});
  open<KimonoView>();
  const float shut = node("left_1").x();
  // The door gives way by 5 while it is pressed and springs back after the release. The finger
  // moves off it first, so letting go elsewhere must also let the door return.
  play("press door");
  EXPECT_FLOAT_EQ(node("left_1").x(), shut - 5);
  play("move 20 700; release; go door door; wait 1; expect view KimonoView");
  EXPECT_FLOAT_EQ(node("left_1").x(), shut);
  play("go left touch; use Chopsticks touch; wait 2; expect not used Chopsticks; expect view ShamisenHand");
}

TEST_F(HallTest, ThePickVisitsBothPlayersAndOpensTheDoor) {
  startInHouse({.holding = {Pick}});
  open<KimonoView>();
  // Nothing is touched after the Pick is handed over; the scene itself must pass through both
  // players and return. Each view is expected in turn, so a skipped player fails the test.
  play("go left touch; use Pick touch; expect view ShamisenLeft; expect shown obj/pick; expect view ShamisenRight");
  play("expect view KimonoView; settle");
  EXPECT_EQ(timesPlayed(fileName::SHAMISEN), 2);
  EXPECT_EQ(timesPlayed(fileName::DRAWER_OPEN), 4);
  play("go door touch touch touch; expect view Otonosama");
}

TEST_F(HallTest, ThePicksSceneTakesNoTouchUntilTheDoorHasOpened) {
  startInHouse({.holding = {Pick}});
  open<KimonoView>();
  // A point on the screen is tapped rather than the node, so the touch is also sent while the
  // scene shows another view.
  const Vec2 door = node("door").screenBox().center();
  const std::string tapDoor = "tap " + std::to_string(door.x) + " " + std::to_string(door.y) + "; wait 0.1";
  play("go left touch; select Pick; tap touch");
  // The first tap falls 13 s after the Pick is given and must be lost. The second comes 0.4 s
  // later and must open the road, so the block ends between the two.
  wait(13);
  play(tapDoor + "; expect not view OtonosamaRoad1; expect not shown /footer/back");
  wait(0.3f);
  play(tapDoor + "; expect view OtonosamaRoad1; expect not shown /footer/back; wait 0.5; expect shown /footer/back");
}

TEST_F(HallTest, OutsideThePicksSceneAPlayerStrumsAloudOnlyIfSheCan) {
  struct Case {
    Given progress;
    std::string player;
    int strumsHeard;
  };
  const Given pickGiven{.done = {KimonoDoorOpened}, .used = {Pick}};
  // A strum every 2.3 s, heard 1.2 s after it starts.
  const Case cases[] = {{{}, "left", 0}, {{}, "right", 4}, {pickGiven, "left", 4}, {pickGiven, "right", 4}};
  for (const auto& [progress, player, strumsHeard] : cases) {
    SCOPED_TRACE(player + std::to_string(strumsHeard));
    startInHouse(progress);
    open<KimonoView>();
    play("go " + player + "; wait 10; expect view Shamisen" + (player == "left" ? "Left" : "Right"));
    EXPECT_EQ(timesPlayed(fileName::SHAMISEN), strumsHeard);
  }
}

TEST_F(HallTest, TheTuneRepeatsAndIsSilentUnderACloseUp) {
  startBonusStage();
  open<KimonoView>();
  for (int pass = 0; pass < 2; ++pass) {
    std::string tune;
    // Each note lasts 2 s and is read in its middle. If both signs were up the note would add 12,
    // and with neither it would add nothing, so the string also catches overlaps and gaps.
    for (int note = 0; note < 7; ++note) {
      wait(1);
      tune += std::string(isShown("onpu1") ? "1" : "") + (isShown("onpu2") ? "2" : "");
      wait(1);
    }
    EXPECT_EQ(tune, "1112221");
    // Seven notes of 2 s and this pause make a round of 18.5 s. The second pass fails if the tune
    // drifts or does not start over.
    wait(4.5f);
  }
  play("go door door; expect view Otonosama");
  const int heard = timesPlayed(fileName::SHAMISEN);
  // Longer than one full round of 18.5 s, so the tune cannot merely be in its pause.
  wait(19);
  EXPECT_EQ(timesPlayed(fileName::SHAMISEN), heard);
}

TEST_F(HallTest, ThePowerSceneResumedAfterAQuitBlocksInputAndClosesOnlyTheHall) {
  // HallPowerSceneSeen is left out, as after a quit between the power coming on and the end of its
  // scene, so entering the hall must play the scene.
  startInHouse({.done = {KimonoDoorOpened, KotatsuBoxOpened, PowerOn}, .used = {Pick}});
  open<KimonoView>();
  // The tap on the screen during the scene must open nothing. When the scene ends, it leaves the
  // player in KimonoView, one step back and no further.
  play("go door door; expect shown darero sit_1; wait 1; tap 130 500; wait 3; expect view Otonosama");
  play("expect not shown darero; settle; expect view KimonoView");
  play("tap door; expect shown facing_1; expect not shown sit_1 darero; go touch_1 touch; expect view SuitcaseView");
  play("expect not shown back darero");
}

TEST_F(HallTest, ALordFallsOnlyToAnUnbrokenHold) {
  startBonusStage();
  open<Otonosama>();
  // Held for 2.3 s a lord stays up. Then a press is broken off by sliding away after 2 s, and the
  // 3 s that follow show that the time does not run on without the finger.
  play("expect not shown touch; hold touch_2 2.3; press touch_2; wait 2; expect shown sit_2; move 20 300; release");
  play("wait 3; expect not done Figure2Toppled; expect shown standup_2");
  // A hold of 2.6 s is enough to fell him. The longer one after it must neither open his picture
  // nor fell him again, which would be a second DOWN_MAN.
  play("hold touch_2 2.6; hold touch_2 3; expect view Otonosama; expect shown down_2");
  play("expect not shown sit_2 standup_2; expect not done AllFiguresToppled");
  EXPECT_EQ(timesPlayed(fileName::DOWN_MAN), 1);
}

TEST_F(HallTest, BeforeTheClearAFigureOpensItsPictureHoweverLongItIsHeld) {
  struct Case {
    Given progress;
    std::string picture;
  };
  // Before the story is cleared, even 4 s does not topple a figure. The picture depends on the
  // power: the back without it, the front once its scene has been seen.
  const Case cases[] = {
      {{}, "OtonosamaBack3"},
      {{.done = {PowerOn, HallPowerSceneSeen}}, "OtonosamaFront3"},
  };
  for (const auto& [progress, picture] : cases) {
    SCOPED_TRACE(picture);
    startInHouse(progress);
    open<Otonosama>();
    play("hold touch_3 4; expect view " + picture + "; back; hold touch_1 0.1; go touch; expect view SuitcaseView");
  }
}

TEST_F(HallTest, AFallenLordOpensHisPictureOnlyToAShortTouchWhileNoneIsHeld) {
  startBonusStage();
  open<Otonosama>();
  // Still held after his fall, so the time of the next touch counts; but holding him down does not fell him again.
  play("hold touch_2 2.6; hold touch_2 1.2; hold touch_2 3; expect view Otonosama");
  // Half a second is short enough to open the picture, while the 1.2 s above was too long. This
  // also ends his hold, so the 3 s touch in the next step opens the picture as well.
  play("hold touch_2 0.5; expect view KashiwaMochi2; back");
  play("hold touch_2 3; expect view KashiwaMochi2; back");
  // A short touch on another lord, who does not fall, leaves the fallen one free to open his
  // picture too.
  play("hold touch_3 0.5; hold touch_2 3; expect view KashiwaMochi2; back");
  EXPECT_EQ(timesPlayed(fileName::DOWN_MAN), 1);
}

TEST_F(HallTest, TheLastOfTheFourToFallInAnyOrderCompletesTheHall) {
  startBonusStage();
  open<Otonosama>();
  // Figure 2 is kept for last, so completion cannot depend on the order or on the highest number
  // falling last.
  for (const int figure : {4, 1, 3}) play("hold touch_" + std::to_string(figure) + " 2.6");
  play("expect not done AllFiguresToppled; hold touch_2 2.6; expect done AllFiguresToppled");
  play(
      "expect done Figure1Toppled Figure2Toppled Figure3Toppled Figure4Toppled; expect shown down_1 down_2 down_3 "
      "down_4");
}

TEST_F(HallTest, TheFirstLordsBowlShowsOnlyWhileHeIsHeld) {
  startBonusStage();
  open<Otonosama>();
  // The bowl is there when the view opens, before any touch. Pressing another lord hides it, and
  // from then on it follows the first lord's press.
  play("expect shown sit1_object; press touch_2; expect not shown sit1_object; release");
  play("press touch_1; expect shown sit1_object; release; expect not shown sit1_object");
}

TEST_F(HallTest, TheSuitcaseOpensWithoutItsLockOnceSolvedAndAsThePowerLeftIt) {
  struct Case {
    Given progress;
    std::string shown, hidden;
  };
  // Progress decides between the lock and the open case. With the power on, the back of the case
  // and the ghost are gone; once the card is found, only the item is missing.
  const Case cases[] = {
      {{}, "", "open"},
      {{.done = {SuitcaseSolved, SuitcaseOpened}}, "open open/back item back darero", "touch"},
      {{.done = {SuitcaseSolved, SuitcaseOpened, PowerOn}}, "open item", "open/back back darero touch"},
      {{.done = {SuitcaseSolved, SuitcaseOpened, SuitcaseCardFound}}, "open", "item"},
  };
  for (const auto& [progress, shown, hidden] : cases) {
    SCOPED_TRACE(shown);
    startInHouse(progress);
    open<SuitcaseView>();
    play("tap touch");
    // Unsolved, the tap must lead to the lock, and the test steps back so that the hidden nodes
    // are looked up in the suitcase view. Solved, it opens the case there and then, with one
    // sound.
    if (isDone(SuitcaseSolved)) {
      EXPECT_EQ(timesPlayed(fileName::DOOR_OPEN_LIGHT), 1);
      play("expect view SuitcaseView; expect shown " + shown);
    } else {
      play("expect view SuitcaseInput; back");
    }
    play("expect not shown " + hidden);
  }
}

TEST_F(HallTest, EachStretchOfRoadKeepsTheGhostItWasBuiltWith) {
  startInHouse();
  open<OtonosamaRoad1>();
  play("expect shown darero");
  // The power comes on while the first stretch is open. The second is built afterwards and has no
  // ghost, yet going back must find the first unchanged.
  complete(PowerOn);
  play("go touch; expect view OtonosamaRoad2; expect not shown darero; back; expect shown darero");
}

TEST_F(HallTest, TheCardIsTakenOnce) {
  startInHouse({.done = {SuitcaseSolved, SuitcaseOpened}});
  open<SuitcaseView>();
  play("go touch item; settle; expect view SuitcaseView");
  // The item must refuse touches as soon as it is taken, and a view built afresh must not show it
  // again.
  EXPECT_FALSE(node("item").isTouchEnabled());
  play("back");
  open<SuitcaseView>();
  play("tap touch; expect shown open; expect not shown item");
}

}  // namespace
