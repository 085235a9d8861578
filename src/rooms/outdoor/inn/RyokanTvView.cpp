/*
 * Leads to the two cupboard views and shows its button only in the bonus stage.
 */
#include "rooms/outdoor/inn/RyokanTvView.h"

#include "rooms/outdoor/inn/RyokanBottomView.h"
#include "rooms/outdoor/inn/RyokanTopView.h"

void RyokanTvView::init() {
  onTap("top", opens<RyokanTopView>());
  onTap("bottom", opens<RyokanBottomView>());
}

void RyokanTvView::loadLayer() {
  node("button").setVisible(isBonusStage());
}
