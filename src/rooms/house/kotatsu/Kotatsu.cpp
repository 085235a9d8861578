/*
 * Shows a table whose quilt goes up and down by taps, with the rest of the picture read from used
 * items and met conditions. Whether the quilt is lifted is kept nowhere but in its scale.
 * tapQuilt() and open() also take the visibility set by loadLayer() as their state, so changing a
 * condition there changes what a tap does.
 */
#include "rooms/house/kotatsu/Kotatsu.h"

#include "rooms/house/hearth/IroriDishes.h"
#include "rooms/house/kotatsu/Concent.h"
#include "rooms/house/kotatsu/KotatsuBox.h"
#include "rooms/house/kotatsu/PaperSumo.h"
#include "rooms/shared/Cat.h"

using enum ConditionType;
using enum ItemType;

namespace {
// The quilt scales about a pivot far above it, so shrinking lifts it.
constexpr float LOWERED = 1;
constexpr float LIFTED = 0.955f;
constexpr float QUILT_SECONDS = 0.5f;
}  // namespace

void Kotatsu::init() {
  onTap("cat_touch", [this] { meow(node("cat_touch")); });
  onTap("touch", [this] { tapQuilt(); });
  onTap("box", opens<KotatsuBox>());
  onTap("concent", [this] {
    showNextLayer(Concent::create());
    // Drops the quilt without sound or animation, so that it counts as down when the player
    // returns from the socket.
    node("kotatsu").setScale(LOWERED);
  });
  setItemEvent(Knife, "knife");
}

void Kotatsu::loadLayer() {
  showWhen({
      {"hisha", isUsed(Pick)},
      {"connect", isUsed(Cord)},
      {"knife", false},
      {"cat", !IroriFish::isGrilling()},
      {"sumo", isUsed(PaperWrestler)},
      {"darero_buttle", isDone(ClockSet)},
      {"dohyo", isBonusStage()},
      {"box", !isBonusStage()},
      {"darero", (isDone(PowerOn) && !isBonusStage()) || isGot(Tape)},
      {"cpu", isDone(ClockSet) && !isGot(Tape)},
  });
}

// A lowered quilt no longer opens once the cord is connected.
void Kotatsu::tapQuilt() {
  const bool isLifted = node("kotatsu").scale() < LOWERED;
  if (!isLifted && !shows("connect")) {
    open();
  } else if (shows("darero_buttle") && shows("dohyo")) {
    showNextLayer(KotatsuPaperSumo::create());
  } else if (isLifted) {
    closeKotatsu();
  }
}

void Kotatsu::open() {
  moveQuilt(LIFTED);
  // The cat and the knife exclude each other: the knife appears only when the cat has gone.
  showWhen({{"cat_touch", shows("cat")}, {"box", false}, {"knife", !isGot(Knife) && !shows("cat")}});
}

void Kotatsu::closeKotatsu() {
  moveQuilt(LOWERED);
  node("cat_touch").setVisible(false);
  // Waits until the quilt is down, or the knife would vanish while still in sight.
  after(QUILT_SECONDS, [this] { showWhen({{"box", !shows("dohyo")}, {"knife", false}}); });
}

void Kotatsu::moveQuilt(float scale) {
  // Blocks input for as long as the quilt moves, since tapQuilt() would take a half-lowered quilt
  // for a lifted one.
  ignoreInput(QUILT_SECONDS);
  playEffect(fileName::CUSHION);
  node("kotatsu").run(scaleTo(QUILT_SECONDS, scale).easeInOut());
}
