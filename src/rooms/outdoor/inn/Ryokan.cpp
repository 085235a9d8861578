/*
 * Wires the room's tap targets to the views they open, and redraws in loadLayer what those views
 * change. The parcel's state comes from RyokanBox's static queries, so no copy of it can go stale
 * here.
 */
#include "rooms/outdoor/inn/Ryokan.h"

#include "rooms/outdoor/inn/BlackPapers.h"
#include "rooms/outdoor/inn/RiceCookerView.h"
#include "rooms/outdoor/inn/RyokanBox.h"
#include "rooms/outdoor/inn/RyokanFusuma.h"
#include "rooms/outdoor/inn/RyokanShojiView.h"
#include "rooms/outdoor/inn/RyokanTvView.h"
#include "rooms/outdoor/inn/RyokanZabuton.h"

void Ryokan::init() {
  hidePetals();
  onTap("tv", opens<RyokanTvView>());
  onTap("fusuma", opens<RyokanFusuma>());
  onTap("riceCooker", opens<RiceCookerView>());
  onTap("shoji", opens<RyokanShojiView>());
  onTap("art", opens<BlackPapers>());
  onTap("zabuton", opens<RyokanZabuton>());
}

void Ryokan::loadLayer() {
  showWhen({{"open", RyokanBox::isOpen()}, {"item", RyokanBox::showsCarrot()}, {"button", isBonusStage()}});
  hangPaper();
}

// Moves the one shared paper node into this room. BlackPapers::init sets position and scale anew
// when it takes the paper back, so the shrinking here does no lasting harm.
void Ryokan::hangPaper() {
  const Ptr<Node>& drawing = BlackPapers::_white;
  if (drawing) node("base").add(drawing).setPosition({132.5f, 620}).setScale(0.597f, 0.68f);
  BlackPapers::tint(drawing ? *drawing : node("base/white"));
}
