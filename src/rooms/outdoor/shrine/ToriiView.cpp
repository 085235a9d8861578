/*
 * Wires the four tap areas of the gate to their views and keeps the tengu hovering. The chouchin
 * shows until TigerPicture is got, the ghost until Charm is used.
 */
#include "rooms/outdoor/shrine/ToriiView.h"

#include "rooms/outdoor/shrine/Precinct.h"
#include "rooms/outdoor/shrine/RipChouchinView.h"
#include "rooms/outdoor/shrine/RipIncenseView.h"
#include "rooms/outdoor/shrine/ShrinePictures.h"
#include "rooms/outdoor/shrine/Tengu.h"
#include "rooms/shared/Flight.h"

using enum ItemType;

void ToriiView::init() {
  onTap("left", opens<RipIncenseView>());
  onTap("paper", opens<ToriiPapers>());
  onTap("right", opens<RipChouchinView>());
  onTap("center", opens<Tengu>());
  hover(node("tengu"));
}

void ToriiView::loadLayer() {
  showGateway(front());
  showWhen({{"chouchin", !isGot(TigerPicture)}, {"ghost", !isUsed(Charm)}});
}
