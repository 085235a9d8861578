/*
 * Builds the grove, where four facings, and a fifth in the bonus stage, lead to the views around
 * it. init() wires the touches and starts the endless movements; loadLayer() redraws the facings
 * from used items, taken items and met conditions. Some taps then choose their view by which
 * picture is visible, so the conditions in the show methods also decide where the player can go.
 */
#include "rooms/outdoor/grove/Takeyabu.h"

#include "core/DataManager.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "rooms/outdoor/grove/CarpMan.h"
#include "rooms/outdoor/grove/CraneFlyingView.h"
#include "rooms/outdoor/grove/GrovePictures.h"
#include "rooms/outdoor/grove/ManshionEntrance.h"
#include "rooms/outdoor/grove/MoonRabbits.h"
#include "rooms/outdoor/grove/PrintingPress.h"
#include "rooms/outdoor/grove/RaccoonView.h"
#include "rooms/outdoor/grove/RyokanGate.h"
#include "rooms/outdoor/grove/Stroller.h"
#include "rooms/outdoor/ring/Bamboo.h"
#include "rooms/outdoor/ring/ChouchinView.h"
#include "rooms/outdoor/ring/Panda.h"
#include "rooms/outdoor/ring/RingView.h"
#include "rooms/outdoor/ring/SevenSteelNet.h"
#include "rooms/outdoor/shrine/ToriiView.h"
#include "rooms/outdoor/spring/KappaPond.h"
#include "rooms/outdoor/spring/OnsenGate.h"
#include "rooms/outdoor/spring/OnsenKagebunshin.h"
#include "rooms/outdoor/spring/OnsenView.h"
#include "rooms/outdoor/spring/Pictures.h"
#include "rooms/outdoor/spring/Rabbit.h"
#include "rooms/outdoor/spring/ToolBoxView.h"
#include "rooms/shared/Flight.h"

using enum ConditionType;
using enum ItemType;

Takeyabu::Takeyabu() {
  engine::assets().loadSheet("SpriteSheet5.plist");
}

void Takeyabu::init() {
  // Comes first, since the setup methods look up their nodes in the facings.
  setUpFacings(DataManager::GROVE);
  setupFrontObjects();
  setupRightObjects();
  setupBackObjects();
  setupLeftObjects();
  if (isBonusStage()) setupStage();
  moveObject();
  for (const Node* facing : points) loadImages(*facing, "View1", ".png");
}

void Takeyabu::setupFrontObjects() {
  onTap("crane", opens<CraneFlyingView>());
  onTap("reccoon", opens<RaccoonView>());
  onTap("carp", opens<CarpMan>());
  // One touch area serves two pictures. The car stands here in the story and the old man after the
  // crane is shot in the bonus stage; with neither in sight, a tap does nothing.
  onTap("center", [this] {
    if (node("car").isVisible()) {
      showNextLayer(Stroller::create());
    } else if (node("oldman").isVisible()) {
      showNextLayer(OldMan::create());
    }
  });
  onTap("temple", opens<ToriiView>());
}

void Takeyabu::setupRightObjects() {
  setWidgetEvent(right().child("rabbit"), opens<Rabbit>());
  setWidgetEvent(right().child("red"), opens<ToolBoxView>());
  setWidgetEvent(right().child("pond"), opens<KappaPond>());
  setWidgetEvent(right().child("left"), opens<StripLeft>());
  setWidgetEvent(right().child("right"), opens<StripRight>());
  // The cart comes first: "cart_down" shows until the caster is used and "cart" until it is moved,
  // so the gate's view opens for all that time. After that, the bonus stage's ninja must be beaten
  // before the spring itself opens.
  setWidgetEvent(right().child("onsen"), [this] {
    if (right().child("cart").isVisible() || right().child("cart_down").isVisible()) {
      showNextLayer(OnsenGate::create());
    } else if (right().child("ninja_kagebunshin").isVisible()) {
      showNextLayer(OnsenKagebunshin::create());
    } else {
      showNextLayer(OnsenView::create());
    }
  });
}

void Takeyabu::setupBackObjects() {
  setWidgetEvent(back().child("gate"), opens<RyokanGate>());
  setWidgetEvent(back().child("shishiodoshi"), opens<Shishiodoshi1>());
  setWidgetEvent(back().child("red"), opens<RedChair>());
  setWidgetEvent(back().child("printer"), opens<PrintingPress>());
  // Compares addresses, as the question is whether the player faces this very node. Without the
  // condition, the binoculars could work on the moon while another side is in view.
  const auto isMoonInSight = [this] { return &currentFacing() == &back(); };
  acceptItem(Binoculars, back().child("moon"), {.when = isMoonInSight, .use = opens<MoonRabbits>()});
}

void Takeyabu::setupLeftObjects() {
  setWidgetEvent(left().child("right"), opens<Bamboo>());
  setWidgetEvent(left().child("panda"), opens<PandaView>());
  setWidgetEvent(left().child("ring"), opens<RingView>());
  setWidgetEvent(left().child("center"), opens<SevenSteelNet>());
  setWidgetEvent(left().child("rope"), opens<ChouchinView>());
}

void Takeyabu::setupStage() {
  addFacing("stage");
  setWidgetEvent(layout().child("stage/touch"), opens<ManshionEntrance>());
}

void Takeyabu::loadLayer() {
  showFront();
  showRight();
  showBack();
  showLeft();
  // In the story, this place is saved by HishaBlind::mix() instead, when the rope ties the blind.
  if (isBonusStage()) DataManager::getInstance().saveLocation(DataManager::GROVE);
}

// Something to pick up shows between two events: the leaf appears once the broken sword is used
// and goes once the bamboo grass is taken. The carp man's condition is the exact opposite of the
// one in showRight(), so he stands on one side or the other, never on both.
void Takeyabu::showFront() {
  showWhen(front(), {
                        {"chouchin", !isGot(TigerPicture)},
                        {"car", !isBonusStage()},
                        {"open", isUsed(StrollerSpanner) && !isBonusStage()},
                        {"bamboo", !isUsed(BrokenSword)},
                        {"cat", isUsed(Fan)},
                        {"cork", !isUsed(Corkscrew)},
                        {"crane", isBonusStage() && !isUsed(BonusBowWithArrow)},
                        {"ghost", !isUsed(Charm)},
                        {"god", isUsed(BonusBowWithArrow) && !isGot(OldManCollectible)},
                        {"leaf", !isGot(BambooGrass) && isUsed(BrokenSword)},
                        {"oldman", isUsed(BonusBowWithArrow)},
                        {"button", isBonusStage()},
                        {"tengu", !isUsed(Racket)},
                        {"dango", !isBonusStage()},
                        {"carp", !isBonusStage() || isUsed(HotSauce)},
                        {"bond", isUsed(Glue) && !isUsed(BrokenSword)},
                    });
}

// The fish lies here from the won frog game until it is taken, in either stage, whereas the kappa
// shows in the story alone.
void Takeyabu::showRight() {
  showWhen(right(), {
                        {"button", isBonusStage()},
                        {"carrot", isUsed(Carrot)},
                        {"cart", isUsed(Caster) && !isDone(CartMoved)},
                        {"cart_down", !isUsed(Caster)},
                        {"kappa", isDone(FrogGameWon) && !isBonusStage()},
                        {"fish", !isGot(GrillFish) && isDone(FrogGameWon)},
                        {"ninja_kagebunshin", isBonusStage() && !isDone(ShadowCloneGameWon)},
                        {"ninja_down", isUsed(PipeCork) && !isBonusStage()},
                        {"ninja_sword", isUsed(PipeCork) && !isGot(NinjaSword)},
                        {"carp", isBonusStage() && !isUsed(HotSauce)},
                        {"sumo_down", isBonusStage()},
                    });
  // The frogs are drawn by the pond's own code, so the two views need no second set of conditions.
  KappaPond::showFrogs(right());
}

// The charm, the bank note and the press's lid follow the same conditions as in
// PrintingPress::loadLayer(); change them in both places, or the press will look different from
// near and far.
void Takeyabu::showBack() {
  showWhen(back(), {
                       {"cats", isBonusStage()},
                       {"money", !isGot(BankNote) && isUsed(BonusPaper)},
                       {"ninja", isBonusStage()},
                       {"ofuda", !isGot(Charm) && isUsed(BlankPaper)},
                       {"open", isDone(GateOpened)},
                       {"close", !isDone(PressOpened)},
                       {"moon", isBonusStage()},
                   });
}

// The solved lanterns swap "object" for "open" and bring the sumo wrestler, who stays until the
// banana peel is used. The hammer then shows until it is taken, and the fallen wrestler appears in
// the story only.
void Takeyabu::showLeft() {
  showWhen(left(), {
                       {"net", isUsed(GrillNet)},
                       {"fish", isUsed(GrillFish) && !isUsed(Fan)},
                       {"open", isDone(LanternsSolved)},
                       {"pink", isBonusStage()},
                       {"sasa", isUsed(BambooGrass)},
                       {"spanner", !isGot(StrollerSpanner) && isUsed(NinjaSword)},
                       {"sumo", isDone(LanternsSolved) && !isUsed(BananaPeel)},
                       {"mochi_close", isUsed(RiceCakes)},
                       {"helicopter", isUsed(Tape)},
                       {"hammer", isUsed(BananaPeel) && !isGot(Hammer)},
                       {"bamboo", !isUsed(NinjaSword)},
                       {"god", !isGot(HelicopterCollectible) && isUsed(Tape)},
                       {"sumo_down", isUsed(BananaPeel) && !isBonusStage()},
                       {"particle", !isUsed(NinjaSword)},
                       {"shell", isBonusStage()},
                       {"object", !isDone(LanternsSolved)},
                   });
  Node& rope = left().child("rope").setY(isTablet() ? 620 : 680);
  // The lanterns are children named 1 to 5, and their pictures are set again on each load, so they
  // follow whatever was changed in the lantern view.
  for (int lantern = 1; lantern <= 5; ++lantern) ChouchinView::setupTexture(rope.child<Image>(lantern));
}

void Takeyabu::moveObject() {
  if (isBonusStage()) flyCrane();
  hover(node("tengu"));
  for (int index = 0; index < 5; ++index) flyBird(index);
}

void Takeyabu::flyCrane() {
  Node& crane = node("crane");
  CraneFlyingView::beatWings(crane);
  // One round lasts 12 seconds. The jump back changes x alone, so the first flight climbs or sinks
  // from the layout's height to 700, and the later ones stay level there.
  crane.run(forever(delay(2), moveTo(10, {-285, 700}), [&crane] { crane.setX(628); }));
}

void Takeyabu::flyBird(int index) {
  Node& bird = back().child(index + 1);
  // Staggers the birds by 0.7 seconds without letting them drift apart. What is added to the first
  // wait is taken off the last: the fourth bird waits 7.1 and 2.9 seconds, still 10 together, so
  // every round takes 15.4. An index of 8 or more would make the last wait negative.
  const float lag = 0.7f * static_cast<float>(index);
  bird.run(forever(delay(5 + lag), fadeIn(0.2f), moveBy(5, {-800, 0}), fadeOut(0.2f), delay(5 - lag),
                   [&bird] { bird.setX(668); }));
  // Gives 0.5 to 1.4 seconds. The cast comes before the division, which in whole numbers would
  // leave just 0 or 1.
  const float seconds = static_cast<float>(5 + engine::randomBelow(10)) / 10;
  const auto height = static_cast<float>(30 + engine::randomBelow(20));
  // Neighbouring birds start in opposite directions, and the random time and height keep them from
  // moving in step.
  bob(bird, seconds, index % 2 == 0 ? height : -height);
  flap(bird);
}
