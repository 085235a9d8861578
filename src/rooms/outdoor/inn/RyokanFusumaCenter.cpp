/*
 * Offers two items, of which the wrestler appears only in the bonus stage.
 */
#include "rooms/outdoor/inn/RyokanFusumaCenter.h"

void RyokanFusumaCenter::init() {
  setItemEvent(ItemType::BlankPaper, "paper");
  setItemEvent(ItemType::PaperWrestler, "sumo");
  node("sumo").setVisible(isBonusStage() && !isGot(ItemType::PaperWrestler));
}
