/*
 * Opens the views around the spring and shows what the stage and the collected items call for. The
 * floor tap relies on loadLayer(), which never shows the ninja and the wrestler together.
 */
#include "rooms/outdoor/spring/OnsenView.h"

#include "rooms/outdoor/spring/Boxes.h"
#include "rooms/outdoor/spring/Deck.h"
#include "rooms/outdoor/spring/Onsen.h"
#include "rooms/outdoor/spring/Pictures.h"

using enum ItemType;

void OnsenView::init() {
  onTap("right", opens<CarpBanner>());
  onTap("box", opens<WhiteBox>());
  onTap("floor", [this] {
    // Before the pipe is corked in the story stage, neither figure is visible and the tap does
    // nothing.
    if (node("ninja").isVisible()) {
      showNextLayer(NInjaFloor::create());
    } else if (node("sumo_down").isVisible()) {
      showNextLayer(SumoFloor::create());
    }
  });
  onTap("onsen", [this] {
    if (!isBonusStage()) showNextLayer(Onsen::create());
  });
}

void OnsenView::loadLayer() {
  showWhen({{"bamboo", !isUsed(PipeCork)},
            {"button", isBonusStage()},
            {"ninja", isUsed(PipeCork) && !isBonusStage()},
            {"katana", isUsed(PipeCork) && !isGot(NinjaSword)},
            {"sumo_down", isBonusStage()},
            {"hammer", isBonusStage() && !isGot(BonusHammer)}});
}
