/*
 * Guards the way to the inn with a lock, and leads to the two lamps that flank it. Solving the
 * lock fades in the open gate, whose opacity from then on tells passThrough() whether a tap opens
 * the gate or goes through it. The bonus stage adds a loop of thrown stars and a way to the moon.
 */
#include "rooms/outdoor/grove/RyokanGate.h"

#include <array>

#include "locks/OutdoorLocks.h"
#include "rooms/outdoor/grove/GateLamp.h"
#include "rooms/outdoor/grove/MoonRabbits.h"
#include "rooms/outdoor/grove/RyokanEntrance.h"
#include "rooms/shared/LoopingClue.h"

void RyokanGate::init() {
  const Guard guard{.story = lock<GateInput>()};
  onTap("left", opens<LampLeft>());
  onTap("right", opens<LampRight>());
  onTap("gate", [this, guard] { unlockOr(guard.doorLock(), [this] { passThrough(); }); });
  onTap("top", [this] {
    if (isSelected(ItemType::Binoculars)) showNextLayer(MoonRabbits::create());
  });
  openWhenSolved(guard, [this] {
    playEffect(fileName::DOOR_OPEN_OLD);
    node("open").run(fadeIn(2).easeInOut());
  });
  if (isBonusStage()) shurikenAction();
}

void RyokanGate::loadLayer() {
  showWhen({{"ninja", isBonusStage()}, {"top", isBonusStage()}});
  node("open").setOpaque(isDone(ConditionType::GateOpened));
  GuardedRoom::loadLayer();
}

void RyokanGate::passThrough() {
  // Any opacity above zero counts as open, so a tap during the 2-second fade already leads on.
  if (node("open").opacity() == 0) {
    open();
  } else {
    showNextLayer(RyokanEntrance::create());
  }
}

void RyokanGate::open() {
  playEffect(fileName::DOOR_OPEN);
  node("open").setOpaque(true);
}

void RyokanGate::shurikenAction() {
  static constexpr std::array STARS{1, 2, 3, 4, 5, 6};
  // Throws the six stars in turn and begins again every 8.5 seconds.
  run(loopingClue(STARS, {.period = 8.5f}, [this](int star) { throwShuriken(node(star)); }));
}

void RyokanGate::throwShuriken(Node& star) {
  // The ninja goes on throwing while another view covers the gate, but unheard.
  if (isVisible()) playEffect(fileName::KNIFE);
  // Scale and opacity are set afresh because the last throw left the star large and invisible. It
  // grows for a full second and fades in the final 0.2.
  star.setScale(0.1f).setOpaque(true).run(together(scaleTo(1, 5), sequence(delay(0.8f), fadeOut(0.2f))));
}
