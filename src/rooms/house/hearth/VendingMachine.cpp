/*
 * Takes a coin or a bank note at the slots and offers what it buys at the outlet. pay uses up the
 * money, and the views built on VendingMachineFront show the purchase from then until it is got.
 */
#include "rooms/house/hearth/VendingMachine.h"

using enum ItemType;

void VendingMachineFront::loadLayer() {
  showWhen({
      {"bottle", isUsed(Coin) && !isGot(ClosedBabyBottle)},
      {"liquor", isUsed(BankNote) && !isGot(LiquorBottle)},
      {"display", isBonusStage()},
  });
}

void VendingMachine::init() {
  onTap("touch", opens<VendingMachinePocket>());
  onTap("insert", opens<VendingMachineInsert>());
  if (isTablet()) front().setY(800);
}

void VendingMachinePocket::init() {
  if (isTablet()) {
    front().setScale(0.8f);
    node("tablet").setVisible(true);
  }
  setItemEvent(ClosedBabyBottle, "bottle");
  setItemEvent(LiquorBottle, "liquor");
}

void VendingMachineInsert::init() {
  acceptItem(Coin, "touch", {.use = [this] { pay(Coin, "coin", scaleTo(0.5f, 0.88f)); }});
  acceptItem(BankNote, "touch", {.use = [this] { pay(BankNote, "money", scaleTo(1, 0.95f)); }});
}

void VendingMachineInsert::pay(ItemType money, std::string_view picture, const Action& slide) {
  // The steps around the slide take 1 + 0.5 + 0.5 = 2 seconds, so input stays held for half a
  // second past goBack: 3 seconds in all for the coin, 3.5 for the note.
  holdInput(2.5f + static_cast<float>(slide.duration()));
  playEffect(fileName::GREATE);
  node(picture).run(fadeIn(1), delay(0.5f), slide, delay(0.5f), [money] {
    removeItem(money);
    playEffect(fileName::VENDING_MACHINE, 0.7f);
    goBack();
  });
}
