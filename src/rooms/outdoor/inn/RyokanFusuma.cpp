/*
 * Sets up four doors, the inner two with a lock for each stage, and shows what lies behind them.
 * The bottle and its contents are asked of RyokanFusumaRight, so that both views agree.
 */
#include "rooms/outdoor/inn/RyokanFusuma.h"

#include "locks/BonusLocks.h"
#include "locks/OutdoorLocks.h"
#include "rooms/outdoor/inn/RyokanFusumaCenter.h"
#include "rooms/outdoor/inn/RyokanFusumaRight.h"

void RyokanFusuma::init() {
  addDoors({.story = lock<RyokanFusumaInputLeft>(), .bonus = lock<RyokanFusumaInputLeft2>()},
           {.story = lock<RyokanFusumaInputRight>(), .bonus = lock<RyokanFusumaInputRight2>()});
  onTap("center", opens<RyokanFusumaCenter>());
  onTap("right", opens<RyokanFusumaRight>());
  setItemEvent(ItemType::ChickenPicture, "chouchin");
  setItemEvent(ItemType::Corkscrew, "corkScrew");
  setBonusGameItem(ItemType::InnDoorCollectible, "god_purple");
}

// The nodes listed here are only shown or hidden in this view. Their items are taken in the two
// views behind the doors.
void RyokanFusuma::loadLayer() {
  showWhen({{"bottle", RyokanFusumaRight::isBottleWhole()},
            {"mochi", RyokanFusumaRight::showsRiceCakes()},
            {"god_red", RyokanFusumaRight::showsCollectible()},
            {"paperSumo", isBonusStage() && !isGot(ItemType::PaperWrestler)},
            {"whitePaper", !isGot(ItemType::BlankPaper)}});
  FourDoors::loadLayer();
}
