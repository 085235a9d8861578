// A deed that goes on in the scene's nodes after its view has gone: it acts on a destroyed view, pushes or pops the
// views that took its place, or leaves the screen dark or blocked.
#include <gmock/gmock.h>

#include "core/Animator.h"
#include "core/DataManager.h"
#include "engine/Engine.h"
#include "rooms/house/garden/Garden.h"
#include "rooms/house/garden/TerribleShaven.h"
#include "rooms/house/hall/Otonosama.h"
#include "rooms/house/hall/Shamisen.h"
#include "rooms/house/hall/SuitcaseView.h"
#include "rooms/house/hearth/SobaView.h"
#include "rooms/house/kotatsu/Bonsai.h"
#include "rooms/house/kotatsu/Concent.h"
#include "rooms/house/kotatsu/HishaBlind.h"
#include "rooms/house/kotatsu/Samurai.h"
#include "rooms/outdoor/grove/CarpMan.h"
#include "rooms/outdoor/grove/RyokanEntrance.h"
#include "rooms/outdoor/ring/ChouchinView.h"
#include "rooms/outdoor/ring/SevenSteelNet.h"
#include "rooms/outdoor/spring/KappaPond.h"
#include "scenes/GameScene.h"
#include "support/GameTest.h"

using enum ConditionType;
using enum ItemType;
using testing::ElementsAre;

namespace {

/// A deed that its view starts on a node of the scene: the curtain, or the scene itself with a fade and a timer.
struct Deed {
  const char* name;
  Given progress;
  bool inHouse;
  /// Opens the view, over those that it is usually opened from.
  Callback openViews;
  /// Starts the deed and plays it until a closure of the view waits on the scene's node.
  std::string start;
};

class DeedLifetimeTest : public GameTest {
 protected:
  template <typename... Views>
  Callback opens() {
    return [this] { (open<Views>(), ...); };
  }

  std::vector<Deed> deeds() {
    return {
        {"cutting the bamboo",
         {.holding = {BrokenSword}, .used = {Glue}},
         false,
         opens<CarpMan>(),
         "use BrokenSword touch; wait 1"},
        {"fanning the fish",
         {.done = {GrillLit}, .holding = {Fan}, .used = {GrillNet, GrillFish}},
         false,
         opens<SevenSteelNet>(),
         "use Fan touch; wait 4.5"},
        {"going into the inn", {}, false, opens<RyokanEntrance>(), "tap touch; settle; tap touch; wait 0.3"},
        {"chasing the crane",
         {.done = {StoryCleared, HowToMoveCardSeen}, .holding = {HotSauce}},
         false,
         opens<KappaPond>(),
         "use HotSauce touch; wait 2"},
        {"solving the lanterns",
         {.holding = {InkedBrush}, .used = {TigerPicture, ChickenPicture}},
         false,
         opens<ChouchinView>(),
         "drag 4 1; drag 5 2; drag 4 3; wait 2.5"},
        {"lowering the lanterns", {.done = {LanternsSolved}}, false, opens<ChouchinView, ChouchinAction>(), "wait 9.5"},
        {"arming the samurai",
         {.holding = {Bow, Arrow}},
         true,
         opens<Samurai>(),
         "use Bow touch; use Arrow touch; wait 2.5"},
        {"pruning the bonsai", {.holding = {Shears}}, true, opens<Bonsai>(), "use Shears touch; wait 1.5"},
        {"switching the power on", {.used = {Cord}}, true, opens<ConcentSwitch>(), "tap touch; wait 2.5"},
        {"clearing the sky", {.done = {DollsSolved}}, true, opens<TerribleShaven, Garden>(), "wait 8.5"},
        {"lighting the hall", {.done = {PowerOn}}, true, opens<ConcentSwitch, Otonosama>(), "wait 5.5"},
        {"playing the pick, left", {.used = {Pick}}, true, opens<ShamisenLeft>(), "wait 3.5"},
        {"playing the pick, right", {.used = {Pick}}, true, opens<ShamisenHand, ShamisenRight>(), "wait 3.5"},
        {"solving the dolls",
         {.done = {PowerOn}, .used = {Pick}},
         true,
         opens<TerribleShaven>(),
         "drag 3 1; drag 4 2; drag 4 3; wait 2.5"},
        {"taking the suitcase's card",
         {.done = {SuitcaseSolved, SuitcaseOpened}},
         true,
         opens<SuitcaseView>(),
         "tap touch; tap item; wait 2"},
        {"eating the soba", {.holding = {Chopsticks}}, true, opens<SobaView>(), "use Chopsticks touch; wait 2"},
        {"taking the soba's card", {.used = {Chopsticks}}, true, opens<SobaView>(), "tap item; wait 2"},
    };
  }

  /// Leaves the view of the deed on top, its deed under way.
  std::weak_ptr<Node> begin(const Deed& deed) {
    deed.inHouse ? startInHouse(deed.progress) : startInGrove(deed.progress);
    deed.openViews();
    const auto view = Node::weak<Node>(*Player::topView());
    play(deed.start);
    EXPECT_EQ(Player::topView(), view.lock().get()) << "the deed has left its view already";
    return view;
  }

  /// Waits until the longest deed would have ended, and answers each stack of views that was seen meanwhile.
  std::vector<std::vector<std::string>> waitOutTheDeed() {
    std::vector<std::vector<std::string>> seen{stack()};
    for (int tenth = 0; tenth < 150; ++tenth) {
      wait(0.1f);
      if (stack() != seen.back()) seen.push_back(stack());
    }
    return seen;
  }

  static std::vector<std::string> stack() {
    std::vector<std::string> names;
    for (const ObjectLayer* view : GameScene::current()->getObjectLayers()) names.push_back(view->layout().name());
    return names;
  }

  static void expectTheScreenFree() {
    EXPECT_EQ(GameScene::current()->curtain().opacity(), 0);
    EXPECT_FALSE(Player::isInputBlocked());
  }
};

TEST_F(DeedLifetimeTest, ADeedDoesNothingMoreOnceItsViewIsTakenOff) {
  for (const Deed& deed : deeds()) {
    SCOPED_TRACE(deed.name);
    const auto view = begin(deed);
    std::vector<std::string> beneath = stack();
    beneath.pop_back();
    GameScene::current()->removeObjectLayer();
    EXPECT_THAT(waitOutTheDeed(), ElementsAre(beneath));
    EXPECT_TRUE(view.expired());
    expectTheScreenFree();
  }
}

TEST_F(DeedLifetimeTest, ADeedDoesNothingInTheSceneThatReplacesItsOwn) {
  for (const Deed& deed : deeds()) {
    SCOPED_TRACE(deed.name);
    const auto view = begin(deed);
    SceneManager::getInstance().sceneWithFade(SceneType::GAME);
    const std::vector<std::string> hubAlone{deed.inHouse ? "House.csb" : "Takeyabu.csb"};
    EXPECT_THAT(waitOutTheDeed(), ElementsAre(hubAlone));
    EXPECT_TRUE(view.expired());
    expectTheScreenFree();
  }
}

TEST_F(DeedLifetimeTest, TheEndingComesAfterTheBlindHasGoneWithOrWithoutTheMovie) {
  for (const bool withMovie : {false, true}) {
    SCOPED_TRACE(withMovie);
    startInHouse({.holding = {Rope}});
    if (withMovie) engine::fileSystem().write(engine::device().writableDirectory() + Animator::ENDING_MOVIE, "film");
    DataManager::getInstance().saveBgmVolume(50);
    open<HishaBlind>();
    play("select Rope; tap touch; wait 5");
    GameScene::current()->removeObjectLayer();
    // The movie holds the clear scene back until it has played.
    play(withMovie ? "wait 15; expect not scene clear; expect scene clear" : "expect scene clear");
  }
}

}  // namespace
