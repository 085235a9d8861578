/*
 * Lays the charm on the ghost to clear the way to the burner, and lights the incense there with
 * the match. Both steps are stored, as the used charm and as IncenseLit, and each `loadLayer`
 * rebuilds its picture from them, while `mix` plays the change once.
 */
#include "rooms/outdoor/shrine/RipIncenseView.h"

#include "engine/Particles.h"
#include "rooms/outdoor/shrine/Precinct.h"
#include "rooms/outdoor/shrine/ShrinePictures.h"

using enum ConditionType;
using enum ItemType;

namespace {
constexpr int STICK_COUNT = 5;
constexpr float STICK_SPACING = 35;
}  // namespace

void RipIncenseView::init() {
  acceptItem(Charm, "touch");
  onTap("number", opens<RipIncenseNumber>());
  onTap("insence", opens<RipIncense>());
}

void RipIncenseView::loadLayer() {
  showGateway(front());
  node("ghost").setOpaque(!isUsed(Charm));
  showWhen({{"short", isDone(IncenseLit)},
            {"particle", isDone(IncenseLit)},
            {"insence", isUsed(Charm)},
            {"touch", !isUsed(Charm)}});
}

void RipIncenseView::mix() {
  removeItem(Charm);
  holdInput(2);
  playEffect(fileName::PAPER);
  playEffectAfter(1, fileName::POWER_DOWN, 0.5f);
  showWhen({{"touch", false}, {"insence", true}, {"ofuda", true}});
  for (const char* name : {"ofuda", "ghost"}) node(name).run(delay(1), fadeOut(1));
}

void RipIncense::init() {
  // The flame burns only from `passMatchOverSticks` on.
  node<Particles>("action/particle").stop();
  acceptItem(Match, "touch", {.when = [] { return !isDone(IncenseLit); }});
}

void RipIncense::loadLayer() {
  setSmoking(isDone(IncenseLit));
  node("long").setOpaque(!isDone(IncenseLit));
}

void RipIncense::mix() {
  complete(IncenseLit);
  // The same match lights the grill, before or after.
  if (isDone(GrillLit)) removeItem(Match);
  holdInput(5.5f);
  node("long").run(delay(5), fadeOut(0.5f), [this] { setSmoking(true); });
  passMatchOverSticks();
}

void RipIncense::passMatchOverSticks() {
  auto& flame = node<Particles>("action/particle");
  flame.restart();
  // The match starts at the first stick, so four moves of 35 reach the fifth. The flame stops
  // after 1 + 1 + 0.5 + 4 × 0.3 = 3.7 seconds, and the match is gone at 4.2, before the long
  // sticks begin to fade at 5.
  node("action").run(
      fadeIn(1), scaleTo(1, 0.67f).easeInOut(), delay(0.5f),
      repeat(STICK_COUNT - 1, moveBy(0.2f, {STICK_SPACING, 0}), delay(0.1f)), [&flame] { flame.stop(); },
      fadeOut(0.5f).easeInOut());
}

void RipIncense::setSmoking(bool smoking) {
  for (int stick = 1; stick <= STICK_COUNT; ++stick) {
    auto& smoke = node<Particles>(stick);
    if (smoking) {
      smoke.restart();
    } else {
      smoke.stop();
    }
  }
}
