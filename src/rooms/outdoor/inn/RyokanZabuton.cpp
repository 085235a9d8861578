/*
 * Lets the player lift the cushions one by one, and puts them all back when the parcel is opened.
 * Each cushion is a numbered node with a tap area of its own, which is hidden while the cushion is
 * up so that it cannot be lifted twice.
 */
#include "rooms/outdoor/inn/RyokanZabuton.h"

#include "rooms/outdoor/inn/RyokanBox.h"

namespace {

constexpr int CUSHION_COUNT = 4;
constexpr int CUSHION_OVER_SCREWDRIVER = 4;

std::string tapAreaOf(int cushion) {
  return "touch_" + std::to_string(cushion);
}

}  // namespace

void RyokanZabuton::init() {
  setItemEvent(ItemType::Screwdriver, "driver");
  for (int cushion = 1; cushion <= CUSHION_COUNT; ++cushion) {
    onTap(tapAreaOf(cushion), [this, cushion] { lift(cushion); });
  }
  onTap("touch", [this] {
    showNextLayer(RyokanBox::create());
    putCushionsBack();
  });
}

void RyokanZabuton::loadLayer() {
  showWhen({{"open", RyokanBox::isOpen()}, {"carrot", RyokanBox::showsCarrot()}, {"button", isBonusStage()}});
}

void RyokanZabuton::lift(int cushion) {
  node(tapAreaOf(cushion)).setVisible(false);
  playEffect(fileName::CUSHION);
  node(cushion).run(scaleTo(0.5f, 1.55f).easeInOut());
  // Turned off again by putCushionsBack, or the screwdriver could be taken through a cushion that
  // lies flat.
  if (cushion == CUSHION_OVER_SCREWDRIVER && !isGot(ItemType::Screwdriver)) node("driver").setTouchEnabled(true);
}

void RyokanZabuton::putCushionsBack() {
  node("driver").setTouchEnabled(false);
  for (int cushion = 1; cushion <= CUSHION_COUNT; ++cushion) {
    node(tapAreaOf(cushion)).setVisible(true);
    // A cushion may still be growing, and its action would overwrite the scale set here.
    node(cushion).stopActions().setScale(1);
  }
}
