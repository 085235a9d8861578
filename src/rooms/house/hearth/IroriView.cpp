/*
 * Shows the hearth as the sum of what has been done in other views and opens the matching
 * close-ups. loadLayer works everything out from used items, conditions and the static queries of
 * IroriFish and IroriKettle, so this view keeps no state of its own. The fire and the old man
 * choose their close-up at the moment of the tap, by the bonus stage and by ArrowShot.
 */
#include "rooms/house/hearth/IroriView.h"

#include "rooms/house/hearth/IroriDishes.h"
#include "rooms/house/hearth/IroriKettle.h"
#include "rooms/shared/Cat.h"

using enum ConditionType;
using enum ItemType;

void IroriView::init() {
  onTap("center", [this] { lookAtFire(); });
  onTap("cat_touch", [this] { meow(node("cat_touch")); });
  onTap("samurai", [this] { lookAtOldMan(); });
  onTap("fish_touch", opens<IroriFish>());
  onTap("zabuton", opens<IroriZabuton>());
}

void IroriView::loadLayer() {
  const bool isCotOpen = isUsed(HouseScrewdriver);
  // In the open cot the baby shows as "baby_open" until the bottle lid is used, then as
  // "baby_waiting" until the ready bottle is used, and after that not at all.
  showWhen({
      {"cabinet_locks", !isBonusStage()},
      {"open", isCotOpen},
      {"baby_close", !isCotOpen},
      {"bolt", !isCotOpen},
      {"baby_open", isCotOpen && !isUsed(BabyBottleLid)},
      {"baby_waiting", isCotOpen && isUsed(BabyBottleLid) && !isUsed(ReadyBabyBottle)},
      {"cat", IroriFish::isGrilling()},
      {"cat_touch", IroriFish::isGrilling()},
      {"down", isDone(ArrowShot)},
      {"fish", isUsed(PondFish)},
      {"kabuto", isDone(ArrowShot) && !isGot(Helmet)},
      {"kettle", IroriKettle::isHanging()},
      {"miso", isUsed(HotKettle) && !isDone(ArrowShot)},
      {"pot", isBonusStage()},
      {"fire", isUsed(HouseMatch)},
      {"particle_kettle", IroriKettle::isBoiling()},
      {"particle_pot", isBonusStage()},
  });
}

void IroriView::lookAtFire() {
  if (isBonusStage()) {
    showNextLayer(IroriSukiyaki::create());
  } else {
    showNextLayer(IroriKettle::create());
  }
}

void IroriView::lookAtOldMan() {
  if (isDone(ArrowShot)) {
    showNextLayer(IroriOldMan::create());
  } else {
    showNextLayer(IroriMisoSoup::create());
  }
}

void IroriSukiyaki::init() {
  const auto simmer = [] { playEffect(fileName::POT); };
  simmer();
  every(2.5f, simmer);
}
