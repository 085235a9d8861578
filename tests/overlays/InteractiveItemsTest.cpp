// An item that combines with the wrong thing, at the wrong moment, or not at all.
#include "core/ItemManager.h"
#include "overlays/ItemListLayer.h"
#include "overlays/ItemViewLayer.h"
#include "overlays/items/Layered.h"
#include "play/Names.h"
#include "scenes/GameScene.h"
#include "scenes/TutorialSentence.h"
#include "support/GameTest.h"

using enum ItemType;

namespace {

// Combines items in the close-up, by dropping one on it or by selecting one and tapping the
// picture, and checks what is used up, what is made and what is refused. Scripts do the touching;
// the tests then read the picture, the used flags and the sounds. Later tests cover the pistol's
// corks, where a drop counts, the flight back to the bar, and the tutorial's hold on the
// screwdriver. tapItem settles after its tap, so the picture read next is the final one.
class InteractiveItemsTest : public GameTest {
 protected:
  static std::string shownPicture() { return dynamic_cast<Image&>(node("/itemViewLayer/item")).pictureName(); }
  void tapItem() { play("tap /itemViewLayer/item; settle"); }
};

TEST_F(InteractiveItemsTest, EveryWalkthroughUsesUpItsIngredients) {
  // Each row pairs a walkthrough script with the items it must use up. The same items are handed
  // out at the start, so nothing else can be in the bar.
  const std::vector<std::pair<std::string, std::vector<ItemType>>> deeds{
      {"story/grind-ink", {Ink, EmptyInkstone}},
      {"story/ink-brush", {InkedInkstone, WhiteBrush}},
      {"story/strike-match", {MatchStick, MatchBox}},
      {"story/eat-banana", {Banana}},
      {"story/fill-kettle", {EmptyKettle, WaterBottle}},
      {"story/open-baby-bottle", {BottleOpener, ClosedBabyBottle}},
      {"story/cap-baby-bottle", {OpenBabyBottle, BabyBottleLid}},
      {"story/bait-rod", {FishingRod, Worm}},
      {"story/mend-arrow", {HouseGlue, BrokenArrow}},
      {"story/add-straw", {TapiocaDrink, Straw}},
      {"bonus/pull-cork", {BonusCorkscrew, LiquorBottle}},
      {"bonus/strike-match", {BonusMatchStick, BonusMatchBox}},
      {"bonus/mend-arrow", {BonusGlue, BonusBrokenArrow}},
      {"bonus/nock-arrow", {BonusBow, BonusArrow}},
  };
  for (const auto& [deed, ingredients] : deeds) {
    SCOPED_TRACE(deed);
    startInGrove({.holding = ingredients});
    play("include " + deed + ".play");
    // Resuming first means the checks read the saved state and not just what was in memory.
    killAndResume();
    for (const ItemType item : ingredients) EXPECT_TRUE(isUsed(item));
    // All ingredients are gone and one item is left: the product.
    EXPECT_EQ(ItemManager::getInstance().getCurrentItemCount(), 1);
  }
}

TEST_F(InteractiveItemsTest, OneCloseUpCarriesAChainByTapsAndDropsEitherWayRound) {
  startInGrove({.holding = {Ink, EmptyInkstone, WhiteBrush}});
  // The brush does not go with plain ink, so it must survive the first drop. After the tap the
  // same close-up holds InkedInkstone, and now the brush fits. Ink thus becomes InkedInkstone and
  // then InkedBrush, which makes the two mixing sounds counted below.
  play("inspect Ink; use WhiteBrush /itemViewLayer; expect not used WhiteBrush; select EmptyInkstone");
  tapItem();
  play("expect got InkedInkstone; use WhiteBrush /itemViewLayer; settle");
  EXPECT_EQ(shownPicture(), ItemManager::getInstance().getItemFileName(InkedBrush));
  EXPECT_EQ(timesPlayed(fileName::ITEM_MIX), 2);
}

TEST_F(InteractiveItemsTest, PairsThatLookRightAreRefused) {
  // BonusBow and BonusArrow do combine, but their namesakes here do not. The kettle and bottle are
  // both used up by story/fill-kettle, yet dropping the bottle straight onto the empty kettle is
  // refused.
  for (const auto& [shown, dropped] : {std::pair{"Bow", "Arrow"}, {"EmptyKettle", "WaterBottle"}}) {
    startInGrove({.holding = {itemNamed(shown), itemNamed(dropped)}});
    play(std::string("inspect ") + shown + "; use " + dropped + " /itemViewLayer; wait 1; expect not used " + dropped);
  }
}

TEST_F(InteractiveItemsTest, TheShaftGoesOntoTheHandleAndAdvancesTheTutorial) {
  startInGrove();
  for (const ItemType part : {ScrewdriverHandle, ScrewdriverShaft}) addItem(part);
  // This pair works one way only: the shaft is dropped on the handle, never the handle on the
  // shaft.
  play("inspect ScrewdriverShaft; use ScrewdriverHandle /itemViewLayer; expect not used ScrewdriverHandle");
  play("inspect ScrewdriverHandle");
  // Set just before the drop, so that the move on to UseScrewdriver can only come from combining
  // the parts.
  TutorialSentence::count = TutorialSentence::CombineItems;
  play("use ScrewdriverShaft /itemViewLayer; expect got Screwdriver; expect shown /driver; close");
  EXPECT_EQ(TutorialSentence::count, TutorialSentence::UseScrewdriver);
}

TEST_F(InteractiveItemsTest, TapsTurnPicturesUpToTheLast) {
  struct Case {
    Given given;
    std::string item;
    std::vector<std::string> pictures;
  };
  // Phone appears twice because its pictures depend on progress: locked it has one, unlocked it
  // has three.
  const std::vector<Case> cases{
      {{.holding = {Phone}}, "Phone", {"SmartPhone.png"}},
      {{.done = {ConditionType::PhoneUnlocked}, .holding = {Phone}},
       "Phone",
       {"Phone_display.png", "Phone_photo.png", "Phone_big.png"}},
      {{.holding = {MatchBox}}, "MatchBox", {"MatchBox.png", "MatchBox_open1.png", "MatchBox_open2.png"}},
  };
  for (const auto& [given, item, pictures] : cases) {
    startInGrove(given);
    play("inspect " + item);
    for (const std::string& picture : pictures) {
      EXPECT_EQ(shownPicture(), picture);
      tapItem();
    }
    // The loop taps once per picture, so with three pictures the third tap falls on the last one
    // and must leave it there.
    EXPECT_EQ(shownPicture(), pictures.back());
  }
}

TEST_F(InteractiveItemsTest, ThePistolTakesOneCorkForEachShot) {
  startInGrove({.holding = {Pistol, CabinetCork, LiquorCork}});
  play("inspect Pistol; tap /itemViewLayer/item; close; include bonus/load-pistol.play");
  EXPECT_EQ(timesPlayed(fileName::ON_OFF), 1);
  // A loaded pistol shows its bullet and refuses a second cork, which stays unused for the reload
  // below.
  play("inspect Pistol; expect shown /bullet; use LiquorCork /itemViewLayer; expect not used LiquorCork; close");
  complete(ConditionType::FirstShotFired);
  // The first shot uses up the cork, so the pistol cannot fire again until LiquorCork is loaded.
  EXPECT_FALSE(items::Pistol::canShoot());
  play("include bonus/reload-pistol.play");
  EXPECT_TRUE(items::Pistol::canShoot());
}

}  // namespace

namespace {

TEST_F(InteractiveItemsTest, TheCloseUpTakesADropOnlyInItsMiddleAndFliesToWhatWasMade) {
  struct Drop {
    Vec2 at;
    bool accepted;
  };
  for (const auto& screen : {platform::HeadlessOptions{}, TABLET}) {
    // The first point is in the middle. The other two each leave it along one axis, one too low
    // and one too far left, so both directions are tested.
    for (const auto& [at, accepted] : {Drop{{320, 692}, true}, Drop{{320, 300}, false}, Drop{{60, 692}, false}}) {
      SCOPED_TRACE(testing::Message() << screen.screen.height << ": " << at.x << ", " << at.y);
      startInGrove({.holding = {Ink, EmptyInkstone}}, screen);
      play("inspect Ink");
      // Pressed, moved and released by hand, since the exact point of release is what is being
      // tested.
      player().press(player().aimAt("@EmptyInkstone"));
      player().moveTo(at);
      player().release();
      play("wait 1.5; settle");
      EXPECT_EQ(isUsed(EmptyInkstone), accepted);
      if (!accepted) continue;
      const Vec2 start = node("/itemViewLayer").screenBox().center();
      // The target is the slot of the product, not that of Ink, whose close-up was opened.
      const Vec2 slot = node("@InkedInkstone").screenBox().center();
      play("tap /itemViewLayer/close");
      wait(0.1f);
      // Most of the way there, with the rest of the flight to go.
      const Vec2 flown = node("/itemViewLayer").screenBox().center() - start;
      // The share is the distance flown divided by the whole distance, taken on each axis. If the
      // slot lies (-200, 400) away and the close-up has moved (-120, 240), both shares are 0.6 and
      // pass. A share of 1 would mean it had already arrived.
      for (const float share : {flown.x / (slot - start).x, flown.y / (slot - start).y}) {
        EXPECT_GT(share, 0.5f);
        EXPECT_LT(share, 1);
      }
    }
  }
}

}  // namespace

namespace {

TEST_F(InteractiveItemsTest, WhileTheScrewdriverIsPutTogetherItsCloseUpCannotBeLeftOrSwapped) {
  startInGrove({.holding = {Coin}});
  for (const ItemType part : {ScrewdriverHandle, ScrewdriverShaft}) addItem(part);
  play("settle; close; settle");
  // The lock depends on this tutorial step, so it is set before the handle is opened.
  TutorialSentence::count = TutorialSentence::CombineItems;
  play("inspect ScrewdriverHandle; wait 0.5");
  EXPECT_FALSE(isShown("/itemViewLayer/close"));
  // Selecting and then tapping the coin would normally swap the close-up. Here the handle must
  // stay.
  play("select Coin; tap @Coin; wait 1");
  EXPECT_EQ(GameScene::current()->getItemListLayer().closeUp()->getItemType(), ScrewdriverHandle);
  play("use ScrewdriverShaft /itemViewLayer; settle");
  // Once the parts are joined the way out returns, or the player would be stuck.
  EXPECT_TRUE(isShown("/itemViewLayer/close"));
}

}  // namespace
