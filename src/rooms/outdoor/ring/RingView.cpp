/*
 * Rebuilds the ring's picture from stored progress on each load, and turns a tap on the ring into
 * the layer that fits it. `enterRing` reads the pictures that `loadLayer` has set, so changing
 * when one shows also changes where the tap leads.
 */
#include "rooms/outdoor/ring/RingView.h"

#include "rooms/outdoor/ring/FallenWrestler.h"
#include "rooms/outdoor/ring/Helicopter.h"
#include "rooms/outdoor/ring/Ring.h"
#include "rooms/outdoor/ring/RingLine.h"
#include "rooms/outdoor/ring/RingZabuton.h"

using enum ItemType;

void RingView::init() {
  onTap("1", opens<RingZabuton1>());
  onTap("2", opens<RingZabuton2>());
  onTap("3", opens<RingZabuton3>());
  onTap("4", opens<RingZabuton4>());
  onTap("touch", [this] { enterRing(); });
}

void RingView::loadLayer() {
  const bool isOpen = isDone(ConditionType::LanternRewardSeen);
  node("open").setOpaque(isOpen);
  node("net").setOpaque(isOpen && !isGot(GrillNet));
  node("sumo").setOpaque(isOpen && !isUsed(BananaPeel));
  showWhen({
      {"closed", !isOpen},
      {"helicopter", isUsed(Tape)},
      {"god", isUsed(Tape) && !isGot(HelicopterCollectible)},
      {"down", isUsed(BananaPeel) && !isUsed(Tape) && !isBonusStage()},
      {"hammer", isUsed(BananaPeel) && !isGot(Hammer)},
  });
  for (const char* seat : {"zabuton", "1", "2", "3", "4"}) node(seat).setVisible(isBonusStage());
}

// The helicopter is asked for before the bonus stage because it shows there too. In the story,
// while the curtain is closed, no case fits and the tap does nothing.
void RingView::enterRing() {
  if (node("sumo").opacity() == 255) {
    showNextLayer(Ring::create());
  } else if (node("down").isVisible()) {
    showNextLayer(SumoDownRing::create());
  } else if (node("helicopter").isVisible()) {
    showNextLayer(Helicopter::create());
  } else if (isBonusStage()) {
    showNextLayer(RingLine::create());
  }
}
