/*
 * Builds a room with four sides and keeps each in step with the player's progress. init() wires
 * the taps once: most open a fixed view, while two spots choose theirs at the moment of the tap.
 * loadLayer() then works out what is visible on each side from items got or used, conditions done
 * and the bonus stage. The room keeps no progress of its own, so a new puzzle state needs an entry
 * in these tables. The two choosing taps read the visibility that the tables set, which ties them
 * to the tables' conditions.
 */
#include "rooms/house/House.h"

#include "core/DataManager.h"
#include "engine/Assets.h"
#include "rooms/house/back/ColorFusumaView.h"
#include "rooms/house/back/Drawer.h"
#include "rooms/house/back/FutonView.h"
#include "rooms/house/back/HanafudaBox.h"
#include "rooms/house/back/HanafudaView.h"
#include "rooms/house/back/Kabuto.h"
#include "rooms/house/back/Katana.h"
#include "rooms/house/garden/Garden.h"
#include "rooms/house/garden/ShogiView.h"
#include "rooms/house/garden/TerribleShaven.h"
#include "rooms/house/hall/KimonoView.h"
#include "rooms/house/hearth/ArrowsView.h"
#include "rooms/house/hearth/ArtView.h"
#include "rooms/house/hearth/BabyBed.h"
#include "rooms/house/hearth/IroriDishes.h"
#include "rooms/house/hearth/IroriKettle.h"
#include "rooms/house/hearth/IroriView.h"
#include "rooms/house/hearth/VendingMachine.h"
#include "rooms/house/kotatsu/Bonsai.h"
#include "rooms/house/kotatsu/HishaView.h"
#include "rooms/house/kotatsu/Kotatsu.h"
#include "rooms/house/kotatsu/Oden.h"
#include "rooms/house/kotatsu/Samurai.h"

using enum ConditionType;
using enum ItemType;

House::House() {
  engine::assets().loadSheet("SpriteSheet11.plist");
  engine::assets().loadSheet("SpriteSheet14.plist");
}

void House::init() {
  constexpr int FIRST_BAND_PICTURE = 5;
  hidePetals();
  setUpFacings(DataManager::HOUSE);
  setupFrontObjects();
  setupRightObjects();
  setupBackObjects();
  setupLeftObjects();
  for (int index = 0; index < std::ssize(points); ++index) {
    // The first point gets "View5", the second "View6", and so on in the order of points.
    loadImages(*points[index], "View" + std::to_string(FIRST_BAND_PICTURE + index), ".jpg");
  }
}

void House::setupFrontObjects() {
  onTap("potView", opens<OdenView>());
  onTap("bonsaiView", opens<BonsaiView>());
  onTap("kotatsu", opens<Kotatsu>());
  // What stands here decides the view. Before the samurai appears none of the three nodes is
  // visible, and the tap does nothing.
  onTap("hishaView", [this] {
    if (node("hisha").isVisible() || node("hisha2").isVisible()) {
      showNextLayer(HishaView::create());
    } else if (node("samurai").isVisible()) {
      showNextLayer(Samurai::create());
    }
  });
}

void House::setupRightObjects() {
  // Names such as "button" and "darero" occur on more than one side, so the nodes here are looked
  // up within their own side.
  setWidgetEvent(right().child("kimonoView"), opens<KimonoView>());
  setWidgetEvent(right().child("teruteru"), opens<TerribleShaven>());
  setWidgetEvent(right().child("bridge"), opens<Garden>());
  setWidgetEvent(right().child("shogi"), opens<ShogiView>());
}

void House::setupBackObjects() {
  setWidgetEvent(back().child("drawer"), opens<DrawerView>());
  setWidgetEvent(back().child("katana"), opens<KatanaView>());
  setWidgetEvent(back().child("fusuma"), opens<ColorFusumaView>());
  setWidgetEvent(back().child("kabutoView"), opens<KabutoView>());
  // The order matters: the futon, shown in the bonus stage, comes before the empty card box, which
  // can be visible at the same time. With neither, the cards are still in play and their view
  // opens.
  setWidgetEvent(back().child("center"), [this] {
    if (back().child("futon").isVisible()) return showNextLayer(FutonView::create());
    if (back().child("card_empty").isVisible()) return showNextLayer(HanafudaBox::create());
    showNextLayer(HanafudaView::create());
  });
}

void House::setupLeftObjects() {
  setWidgetEvent(left().child("arrowsView"), opens<ArrowsView>());
  setWidgetEvent(left().child("bed"), opens<BabyBed>());
  setWidgetEvent(left().child("colorFusuma"), opens<ArtView>());
  setWidgetEvent(left().child("vm"), opens<VendingMachine>());
  setWidgetEvent(left().child("irori"), opens<IroriView>());
}

// Every side is refreshed, because one event can change several. ArrowShot, for example, takes the
// arrow from the front and the soup from the left, where "down" and the helmet then appear.
void House::loadLayer() {
  showFront();
  showRight();
  showBack();
  showLeft();
}

void House::showFront() {
  // Most entries describe a span of progress: one condition starts it and a negated one ends it.
  // "sumo2" shows from ClockSet until the Tape is taken. "hisha" and "hisha2" exclude each other
  // through the bonus stage, and "samurai" gives way to "hisha" when the Pick is used. "darero"
  // leaves when the bonus stage begins and returns once the Tape is taken.
  showWhen(front(), {
                        {"arrow", isUsed(Arrow) && !isDone(ArrowShot)},
                        {"bow", isUsed(Bow) && !isUsed(Pick)},
                        {"button", isBonusStage()},
                        {"connect", isUsed(Cord)},
                        {"dohyo", isBonusStage()},
                        {"hisha", !isBonusStage() && isUsed(Pick)},
                        {"hisha2", isBonusStage()},
                        {"darero", (isDone(PowerOn) && !isBonusStage()) || isGot(Tape)},
                        {"darero2", isDone(ClockSet)},
                        {"orange", isBonusStage()},
                        {"sumo1", isUsed(PaperWrestler)},
                        {"sumo2", !isGot(Tape) && isDone(ClockSet)},
                        {"tapioca", !isGot(DrinkWithStraw)},
                        {"samurai", isUsed(ReadyBabyBottle) && !isUsed(Pick)},
                    });
}

void House::showRight() {
  // The phone needs the dolls solved, as "front" does, and goes when the DrinkWithStraw is used.
  showWhen(right(), {
                        {"front", isDone(DollsSolved)},
                        {"phone", isDone(DollsSolved) && !isUsed(DrinkWithStraw)},
                        {"pick", isUsed(Pick)},
                        {"riceCracker", isBonusStage()},
                        {"shishiodoshi", isUsed(GardenSpanner)},
                    });
  // The dolls get their look from the view that "teruteru" opens, so both places share one rule.
  TerribleShaven::dressDolls(right());
}

void House::showBack() {
  // The card pictures follow the three boards. The two placed cards show until the first board is
  // won; then "card2" appears, "card3" joins it after the second, and after the third only
  // "card_empty" is left. "darero" stays here in the bonus stage until ClockSet, the condition
  // that brings up "darero2" at the front.
  showWhen(back(), {
                       {"07_15", isBonusStage()},
                       {"button", isBonusStage()},
                       {"hanafuda_soba", isDone(SobaCardPlaced) && !isDone(CardBoard1Won)},
                       {"hanafuda_suitcase", isDone(SuitcaseCardPlaced) && !isDone(CardBoard1Won)},
                       {"card2", isDone(CardBoard1Won) && !isDone(CardBoard3Won)},
                       {"card3", isDone(CardBoard2Won) && !isDone(CardBoard3Won)},
                       {"card_empty", isDone(CardBoard3Won)},
                       {"futon", isBonusStage()},
                       {"darero", isBonusStage() && !isDone(ClockSet)},
                       {"kabuto", isUsed(Helmet)},
                       {"button_purple", !isBonusStage()},
                   });
}

void House::showLeft() {
  // The machine's goods show between paying and taking: "bottle" from the Coin until the
  // ClosedBabyBottle is got, "liquor" from the BankNote until the LiquorBottle is got. "kabuto"
  // likewise waits here from ArrowShot until the Helmet is got, and showBack() displays it once it
  // is used. The cat, the kettle and the steam ask the hearth's own classes, so their rules are
  // not repeated here.
  showWhen(left(), {
                       {"arrow_not", isGot(Bow)},
                       {"bottle", isUsed(Coin) && !isGot(ClosedBabyBottle)},
                       {"button", !isBonusStage()},
                       {"cat", IroriFish::isGrilling()},
                       {"down", isDone(ArrowShot)},
                       {"fish", isUsed(PondFish)},
                       {"fire", isUsed(HouseMatch)},
                       {"kabuto", !isGot(Helmet) && isDone(ArrowShot)},
                       {"kettle", IroriKettle::isHanging()},
                       {"liquor", isUsed(BankNote) && !isGot(LiquorBottle)},
                       {"open", isUsed(HouseScrewdriver)},
                       {"open/baby", !isUsed(ReadyBabyBottle)},
                       {"soup", isUsed(HotKettle) && !isDone(ArrowShot)},
                       {"sukiyaki", isBonusStage()},
                       {"vm_display", isBonusStage()},
                       {"steam", IroriKettle::isBoiling()},
                   });
}
