/*
 * Runs two places by the hearth that each take one item. loadLayer draws them from the items
 * already used, and mix ends its animation with loadLayer so that particles and pictures match the
 * new state.
 */
#include "rooms/house/hearth/IroriDishes.h"

#include "engine/Particles.h"
#include "rooms/house/hearth/IroriKettle.h"

using enum ItemType;

bool IroriFish::isGrilling() {
  return isUsed(PondFish) && isUsed(HouseMatch);
}

void IroriFish::init() {
  acceptItem(PondFish, "touch");
}

void IroriFish::loadLayer() {
  node<Particles>("particle").restartOrStop(isGrilling());
  showWhen({
      {"flames", isUsed(HouseMatch)},
      {"kettle", IroriKettle::KettleFlg},
      {"baby", !isUsed(ReadyBabyBottle)},
      {"bolt", !isUsed(HouseScrewdriver)},
      {"open", isUsed(HouseScrewdriver)},
  });
  node("fish").setOpaque(isUsed(PondFish));
}

void IroriFish::mix() {
  removeItem(PondFish);
  holdInput(2);
  // The fish already counts as used here, so this holds if the match was used earlier. In the
  // other order IroriKettle::catchFire plays the cat.
  if (isGrilling()) playEffectAfter(2, fileName::CAT);
  node("fish").run(fadeIn(1), [this] { loadLayer(); });
}

void IroriMisoSoup::init() {
  node<Particles>("particle_action").stop();
  acceptItem(HotKettle, "touch");
}

void IroriMisoSoup::loadLayer() {
  node("soup").setOpaque(isUsed(HotKettle));
  node<Particles>("particle_miso").restartOrStop(isUsed(HotKettle));
}

void IroriMisoSoup::mix() {
  auto& stream = node<Particles>("particle_action");
  removeItem(HotKettle);
  holdInput(4);
  playEffect(fileName::GREATE);
  after(0.5f, [&stream] { stream.restart(); });
  node("action").run(fadeIn(1), delay(0.5f), rotateTo(0.5f, 6).easeInOut(), delay(1), fadeOut(1));
  // The soup starts to show at 2.5 seconds, while the kettle is fully tilted from 2 to 3, and the
  // stream stops once the bowl is full at 3.5.
  node("soup").run(delay(2.5f), fadeIn(1), [this, &stream] {
    stream.stop();
    loadLayer();
  });
}
