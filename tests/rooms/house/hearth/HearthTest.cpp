// A deed by the hearth that cannot be done by touches, gives its prize too early, or leaves the wrong picture behind.
#include <optional>

#include "engine/Particles.h"
#include "play/Names.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

using HearthTest = GameTest;

TEST_F(HearthTest, EveryDeedCanBePlayedOnEveryScreen) {
  // A deed may work on one screen shape and miss its target on another, so the whole chain is
  // played on the default, a tablet and a tall phone.
  for (const auto& screen : {platform::HeadlessOptions{}, TABLET, TALL_PHONE}) {
    startInHouse(
        {.holding = {HouseMatch, FilledKettle, HouseScrewdriver, ReadyBabyBottle, PondFish, Knife, Chopsticks}},
        screen);
    // All these deeds run in one game, so their order matters: the coin that buys the baby bottle
    // is not held at the start and has to be won first. Each deed must end back in the house,
    // where the next begins.
    for (const std::string deed :
         {"look-at-sushi", "look-at-crests", "light-hearth", "boil-kettle", "pour-soup", "win-coin", "buy-baby-bottle",
          "unbolt-cot", "feed-baby", "skewer-fish", "free-bow", "win-broken-arrow", "eat-soba", "look-at-noodles"}) {
      play("include story/" + deed + ".play; expect view House");
    }
    // The arrow is shot outside the hearth, so it is completed by hand; the helmet comes within
    // reach only after that.
    complete(ArrowShot);
    play("include story/take-helmet.play");

    // The bonus deeds get a new game with the bank note as the only item.
    startInHouse({.holding = {BankNote}}, screen);
    complete(StoryCleared);
    play("include bonus/buy-liquor.play; include bonus/look-at-prices.play; include bonus/look-at-sukiyaki.play");
  }
}

TEST_F(HearthTest, NoCloseUpTakesAnItemThatBelongsElsewhere) {
  startInHouse({.holding = {EmptyKettle, Straw}});
  // One game serves all the paths, so an item swallowed at the first stop would also be missing at
  // the later ones. Going home at the end lets the next path start from the same view.
  for (const std::string path :
       {"irori samurai", "irori fish_touch", "vm insert", "bed touch", "arrowsView touch", "colorFusuma soba"}) {
    SCOPED_TRACE(path);
    play("face left; go " + path + "; use EmptyKettle touch; use Straw touch; tap touch; wait 5");
    play("expect not used EmptyKettle Straw; expect not view SobaBowl; home");
  }
  EXPECT_EQ(timesPlayed(fileName::GREATE), 0);
}

TEST_F(HearthTest, AnItemDroppedBesideItsTargetStaysInTheBar) {
  struct Case {
    std::string path;
    ItemType item;
  };
  // Each item is the right one for its close-up; only the place of the drop is wrong.
  const Case cases[] = {{"vm insert", Coin},          {"bed touch", HouseScrewdriver},
                        {"arrowsView touch", Knife},  {"irori fish_touch", PondFish},
                        {"irori center", HouseMatch}, {"colorFusuma soba", Chopsticks}};
  for (const auto& [path, item] : cases) {
    SCOPED_TRACE(path);
    startInHouse({.holding = {item}});
    play("face left; go " + path);
    const Rect target = node("touch").screenBox();
    // The drop is level with the target's middle but 40 units outside its edge.
    const std::string beside = std::to_string(target.center().x) + " " + std::to_string(target.origin.y - 40);
    // The wait is long enough for a deed to finish if the drop had started one; the knife's
    // stroke, for example, takes about 4 s.
    play("drag @" + nameOf(item) + " " + beside + "; wait 8");
    EXPECT_FALSE(isUsed(item));
    EXPECT_EQ(timesPlayed(fileName::GREATE), 0);
  }
}

TEST_F(HearthTest, TheViewsShowTheProgress) {
  struct Case {
    Given progress;
    std::string path, shown, hidden;
  };
  // Each row opens one view at one stage. The cot shows the stages best: the used screwdriver
  // opens it, the lid adds the waiting baby, and the ready bottle leaves it open and empty. The
  // cat is absent while the fish lies over an unlit hearth, and the soup gives way to the fallen
  // helmet.
  const Case cases[] = {
      {{}, "irori", "baby_close bolt", "open baby_open cat down fish kabuto kettle miso pot fire"},
      {{.used = {PondFish, HotKettle}}, "irori", "fish miso", "cat cat_touch"},
      {{.used = {HouseScrewdriver}}, "irori", "open baby_open", "baby_close bolt baby_waiting"},
      {{.used = {HouseScrewdriver, BabyBottleLid}}, "irori", "baby_waiting", "baby_open"},
      {{.used = {HouseScrewdriver, BabyBottleLid, ReadyBabyBottle}}, "irori", "open", "baby_open baby_waiting"},
      {{.done = {ArrowShot}, .used = {HotKettle}}, "irori", "down kabuto", "miso"},
      {{.done = {ArrowShot}, .holding = {Helmet}}, "irori samurai", "", "item"},
      {{.used = {HouseMatch, FilledKettle, HouseScrewdriver}}, "irori fish_touch", "flames baby", "fish kettle bolt"},
      {{.used = {Chopsticks}}, "colorFusuma", "soba_eat", ""},
      {{.used = {Chopsticks}}, "colorFusuma soba", "item", "soba"},
      {{.holding = {Bow}}, "arrowsView", "2/button 3/button", "bow touch"},
      {{}, "vm touch", "", "bottle liquor display tablet"},
      {{.used = {Coin}}, "vm", "bottle", "liquor display"},
      {{.holding = {ClosedBabyBottle}, .used = {Coin, BankNote}}, "vm touch", "liquor", "bottle"},
      {{.used = {HouseScrewdriver, ReadyBabyBottle}}, "bed", "", "baby bolt"},
  };
  for (const auto& [progress, path, shown, hidden] : cases) {
    SCOPED_TRACE(path);
    startInHouse(progress);
    play("face left; go " + path);
    if (!shown.empty()) play("expect shown " + shown);
    if (!hidden.empty()) play("expect not shown " + hidden);
  }
}

TEST_F(HearthTest, TheMachineAndTheCotAreFramedForTheDevice) {
  struct Case {
    std::string path;
    bool isTablet;
    float scale;
    /// None where the layout's place is kept.
    std::optional<float> y;
  };
  // The cot is enlarged on a phone and shrunk on a tablet but stands at 630 on both. The machine
  // is moved only on a tablet, and only its close-up is shrunk.
  const Case cases[] = {
      {"bed", false, 1.15f, 630},
      {"bed", true, 0.8f, 630},
      {"vm", true, 1, 800},
      {"vm", false, 1, std::nullopt},
      {"vm touch", true, 0.8f, std::nullopt},
      {"vm touch", false, 1, std::nullopt},
  };
  for (const auto& [path, isTablet, scale, y] : cases) {
    SCOPED_TRACE(path + (isTablet ? " on a tablet" : " on a phone"));
    startInHouse({}, isTablet ? TABLET : platform::HeadlessOptions{});
    play("face left; go " + path);
    // The layout is applied to the side that is facing the player, so that node is measured and
    // not the view around it.
    const Node& facing = Player::topView()->front();
    EXPECT_FLOAT_EQ(facing.scale(), scale);
    if (y) {
      EXPECT_FLOAT_EQ(facing.y(), *y);
    }
    // The machine's close-up has an extra piece that only a tablet shows.
    if (path == "vm touch") {
      EXPECT_EQ(node("tablet").isShown(), isTablet);
    }
  }
}

TEST_F(HearthTest, OneLockOfTheArrowCabinetNeverUncoversTheOtherPrize) {
  struct Case {
    std::string opening, prize, otherPrize;
  };
  // The numbers open one half of the cabinet. The left half holds the broken arrow and the right
  // half the coin.
  for (const auto& [opening, prize, otherPrize] : {Case{"go 1 2; enter 4 1 4 2", "BrokenArrow arrow_broken", "coin"},
                                                   Case{"go 4 3; enter 3 0 2 1 1", "Coin coin", "arrow_broken"}}) {
    startInHouse();
    play("face left; go arrowsView; " + opening + "; take " + prize);
    const Vec2 hidden = node(otherPrize).screenBox().center();
    // The other prize is still covered, so a touch on its very spot must reach the lock of that
    // half and not the prize.
    play("tap " + std::to_string(hidden.x) + " " + std::to_string(hidden.y));
    play(otherPrize == "coin" ? "expect view ArrowsInputRight" : "expect view ArrowsInputLeft");
  }
}

TEST_F(HearthTest, TheKnifeGivesTheBowOnlyAsItsStrokeEnds) {
  startInHouse({.holding = {Knife}});
  // The stroke lasts about 4 s. At 3.9 s the knife is still held and the bow not yet given; at 4.1
  // s both have changed, so a quit in between costs nothing.
  play("face left; go arrowsView touch; use Knife touch; wait 3.9");
  play("expect view ArrowTape; expect not got Bow; expect not used Knife");
  wait(0.2f);
  play("expect not view ArrowTape; expect got Bow; expect used Knife; expect not shown bow touch");
  EXPECT_EQ(timesPlayed(fileName::KNIFE), 1);
}

TEST_F(HearthTest, ThePiercedDoorIgnoresATapWhileItSlides) {
  startInHouse();
  play("face left; go colorFusuma");
  const float rest = node("door").x();
  // The second tap comes 0.3 s into the slide. The door must still end exactly 281 from its rest;
  // a slide started again or turned round would leave it elsewhere.
  play("tap door; wait 0.3; tap 350 600; wait 1");
  EXPECT_NEAR(node("door").x(), rest + 281, 0.01f);
}

TEST_F(HearthTest, TheFishSmokesAndCallsTheCatOnlyOverAFire) {
  // The same fish is laid down with and without a fire. In the unlit run the Straw counts as used
  // instead of the match, which lights nothing.
  for (const bool isLit : {false, true}) {
    startInHouse({.holding = {PondFish}, .used = {isLit ? HouseMatch : Straw}});
    play("face left; go irori fish_touch; use PondFish touch; wait 4");
    // The particle node exists in both runs, so its emission is checked and not its presence.
    EXPECT_EQ(dynamic_cast<Particles&>(node("particle")).isEmitting(), isLit);
    EXPECT_EQ(timesPlayed(fileName::CAT), isLit ? 1 : 0);
  }
}

TEST_F(HearthTest, TheCatAnswersAtMostOnceASecond) {
  startInHouse({.used = {PondFish, HouseMatch}});
  // The taps fall at 0, 0.5 and 1.1 s. The second comes within a second of the first and is
  // ignored; the third is answered, which makes two.
  play("face left; go irori cat_touch; wait 0.5; tap 90 770; wait 0.6; tap 90 770");
  EXPECT_EQ(timesPlayed(fileName::CAT), 2);
}

TEST_F(HearthTest, TheFireAndThePanAreHeardOnlyInTheirCloseUps) {
  startInHouse({.used = {HouseMatch}});
  // Three crackles are heard in the close-up, and the 5 s after leaving must add none.
  play("face left; go irori center; wait 2.3; back; wait 5");
  EXPECT_EQ(timesPlayed(fileName::BONFIRE), 3);
  complete(StoryCleared);
  // After the clear the same close-up holds a pan, whose sound must stop on leaving in the same
  // way.
  play("go center; wait 3; back; wait 5");
  EXPECT_EQ(timesPlayed(fileName::POT), 2);
}

TEST_F(HearthTest, TheRailDropsOnceEvenIfTheGameIsKilledAsTheBoltComesOut) {
  startInHouse({.holding = {HouseScrewdriver}});
  play("face left; go bed touch; use HouseScrewdriver touch; expect used HouseScrewdriver");
  // The game is killed as soon as the screwdriver counts as used, before the rail has fallen.
  killAndResume();
  play("face left; go bed");
  // On return the rail starts at its upper place, -150, and must drop to -280 on its own.
  EXPECT_FLOAT_EQ(node("obj").y(), -150);
  wait(2);
  EXPECT_NEAR(node("obj").y(), -280, 0.01f);
  // Coming back from the close-up, the rail must already be down and not drop a second time.
  play("go touch; expect view BabyBedLookup; back; wait 2");
  EXPECT_FLOAT_EQ(node("obj").y(), -280);
}

TEST_F(HearthTest, AKillHalfWayThroughKeepsTheKnifeAndTheCoin) {
  startInHouse({.holding = {Knife, Coin}});
  // The stroke is cut off at 3 s, before it would have used up the knife; the coin is cut off in
  // the same way below. Both deeds must then be playable from the start.
  play("face left; go arrowsView touch; use Knife touch; wait 3");
  killAndResume();
  play("face left; go vm insert; use Coin touch; wait 2");
  killAndResume();
  play("include story/free-bow.play; include story/buy-baby-bottle.play");
}

TEST_F(HearthTest, TheSobaAndTheBabyVanishOnlyInTheDark) {
  startInHouse({.holding = {Chopsticks, ReadyBabyBottle}, .used = {HouseScrewdriver}});
  // The soba goes while the screen is covered: at 3.3 s it is still there under /white, and by 3.7
  // s it is gone together with the action.
  play("face left; go colorFusuma soba; select Chopsticks; tap touch; wait 3.3; expect shown soba /white; wait 0.4");
  // With the soba eaten, a tap on the same place opens the bowl instead.
  play("expect not shown soba action; tap touch; expect view SobaBowl; home");
  EXPECT_EQ(timesPlayed(fileName::RAMEN), 2);
  // The baby follows the same rule a little later, still there at 3.8 s and gone by 4.2 s.
  play("go bed touch; select ReadyBabyBottle; tap touch; wait 3.8; expect shown baby /white; wait 0.4");
  play("expect not shown baby action");
}

}  // namespace
