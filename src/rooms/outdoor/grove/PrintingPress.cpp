/*
 * Prints a sheet of paper behind a lock and a lid. Until the lock is solved, a touch leads to the
 * lock; afterwards paper is accepted and mix() runs the print, which can then be picked up.
 */
#include "rooms/outdoor/grove/PrintingPress.h"

#include "locks/OutdoorLocks.h"

using enum ConditionType;
using enum ItemType;

void PrintingPress::init() {
  const auto isUnlocked = [] { return isDone(PressSolved); };
  const auto showLock = [this, isUnlocked] {
    if (!isUnlocked()) showNextLayer(PrinterInput::create());
  };
  for (const ItemType paper : {BlankPaper, BonusPaper}) {
    acceptItem(paper, "touch", {.when = isUnlocked, .otherwise = showLock});
  }
  openWhenSolved({.story = lock<PrinterInput>()}, [this] {
    playEffect(fileName::DOOR_CLOSE_LIGHT);
    node("close").setVisible(false);
  });
  setItemEvent(Charm, "ofuda");
  setItemEvent(BankNote, "money");
}

void PrintingPress::loadLayer() {
  showWhen({{"ofuda", isUsed(BlankPaper) && !isGot(Charm)},
            {"money", isUsed(BonusPaper) && !isGot(BankNote)},
            {"close", !isDone(PressOpened)}});
  for (const char* print : {"ofuda", "money"}) {
    // A print that is already out gets the same full scale on which mix() ends.
    if (node(print).isVisible()) node(print).setScale(1);
  }
  GuardedRoom::loadLayer();
}

// The sheets' pivots lie far below them, so these small changes of scale slide them through the rollers.
void PrintingPress::mix() {
  // Covers the print's 2.5 seconds of waiting, five jerks of half a second and a last second of
  // sliding, 6 in all.
  holdInput(7.2f);
  removeItem(selectedItem());
  node("white").run(fadeIn(1), delay(0.5f), scaleTo(1, 0.9935f));
  Node& print = node(isBonusStage() ? "money" : "ofuda");
  // Five jerks take 0.025 off the scale and so pull the print down step by step, before it slides
  // out to full size.
  const auto jerk = [&print] { print.setScale(print.scale() - 0.005f); };
  print.setVisible(true).run(delay(2.5f), repeat(5, delay(0.5f), jerk), scaleTo(1, 1));
}
