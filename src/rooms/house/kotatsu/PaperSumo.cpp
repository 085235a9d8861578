/*
 * Takes the paper wrestler into the ring and plays the bout as a tug between taps and time. Both
 * wrestlers' scales shift together in push(), and update() compares them with the two limits to
 * find the loser. finish() then stops the bout and hands out its result.
 */
#include "rooms/house/kotatsu/PaperSumo.h"

#include "core/NativeLauncher.h"
#include "rooms/shared/Flight.h"

using enum ItemType;

namespace {

// Both wrestlers scale about a pivot far to one side, so their scale is their place in the ring.
constexpr float WINNING_SCALE = 1.025f;
constexpr float LOSING_SCALE = 0.95f;
constexpr float GAIN_PER_TAP = 0.002f;
// Five taps a second just hold the ground. From a scale of 1, a player who never taps loses after
// about 5 seconds.
constexpr float LOSS_PER_SECOND = 0.01f;

bool isRivalInRing() {
  return isDone(ConditionType::ClockSet) && !isGot(Tape);
}

Action wobble(float degrees) {
  return forever(rotateTo(0.2f, degrees), rotateTo(0.2f, -degrees));
}

}  // namespace

void KotatsuPaperSumo::init() {
  acceptItem(PaperWrestler, "touch", {.otherwise = [this] { offerRematch(); }});
}

void KotatsuPaperSumo::loadLayer() {
  node("default").setOpaque(isRivalInRing());
  node("sumo").setOpaque(isUsed(PaperWrestler));
  showWhen({{"darero", isDone(ConditionType::ClockSet)}, {"sumoMark", !isUsed(PaperWrestler)}});
}

void KotatsuPaperSumo::mix() {
  removeItem(PaperWrestler);
  holdInput(2);
  playEffect(fileName::GREATE);
  node("sumoMark").run(fadeOut(1));
  node("sumo").run(fadeIn(1), delay(1), opens<PaperSumoButtle>());
}

// After a defeat the wrestler is already used up, so a plain touch starts the next bout. Once the
// tape is won, the rival is gone and no further bout is offered.
void KotatsuPaperSumo::offerRematch() {
  if (isRivalInRing() && isUsed(PaperWrestler)) showNextLayer(PaperSumoButtle::create());
}

void PaperSumoButtle::init() {
  node("cpu/paper").run(wobble(5));
  node("me/paper").run(wobble(-5));
  bob(node("left"), 0.1f, 10);
  bob(node("right"), 0.1f, -10);
  onTap("touch", [this] {
    push(GAIN_PER_TAP);
    NativeLauncher::vibration();
  });
  startUpdates();
}

void PaperSumoButtle::update(float seconds) {
  push(-LOSS_PER_SECOND * seconds);
  if (node("cpu").scale() > WINNING_SCALE) {
    finish("cpu", [] { addItem(Tape); });
  } else if (node("me").scale() < LOSING_SCALE) {
    finish("me", [] { goBack(); });
  }
}

void PaperSumoButtle::push(float ground) {
  // The same amount goes to both, so the gap between the wrestlers stays as it was.
  for (const auto* wrestler : {"me", "cpu"}) node(wrestler).setScale(node(wrestler).scale() + ground);
}

void PaperSumoButtle::finish(std::string_view loser, Callback result) {
  node("touch").setVisible(false);
  // Without this, the next frame would find the limit still crossed and call finish() again, with
  // a second prize.
  stopUpdates();
  for (const auto* moving : {"left", "right", "cpu/paper", "me/paper"}) node(moving).stopActions().setRotation(0);
  holdInput(1.7f);
  node(loser).run(fadeOut(1), delay(0.5f), std::move(result));
}
