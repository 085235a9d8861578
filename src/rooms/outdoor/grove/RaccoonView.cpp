/*
 * Shows the raccoon and his flask, both without the cork once the corkscrew is used.
 */
#include "rooms/outdoor/grove/RaccoonView.h"

using enum ItemType;

void RaccoonView::init() {
  onTap("touch", opens<RaccoonHand>());
}

void RaccoonView::loadLayer() {
  node("cork").setVisible(!isUsed(Corkscrew));
}

void RaccoonHand::init() {
  acceptItem(Corkscrew, "touch");
}

void RaccoonHand::loadLayer() {
  node("cork").setVisible(!isUsed(Corkscrew));
}

void RaccoonHand::mix() {
  holdInput(3.2f);
  playEffectAfter(0.5f, fileName::DHUKUSHI);
  node("action").run(fadeIn(1), delay(1), [this] {
    showWhen({{"cork", false}, {"action", false}});
    playEffect(fileName::CORK);
    // The trade comes last, 3 seconds in, and still falls within the 3.2-second hold on input.
    after(1, [] { trade(Corkscrew, PipeCork); });
  });
}
