/*
 * Leads from the locked box to the handle inside it: a tap brings up the lock, loadLayer notices
 * the solved lock and opens the box, and the handle then goes to the item bar.
 */
#include "rooms/tutorial/TutorialBox.h"

#include "core/ItemManager.h"
#include "locks/TutorialInput.h"
#include "rooms/tutorial/TutorialCorn.h"
#include "scenes/TutorialSentence.h"

void TutorialBox::init() {
  onTap("open", [this] { isDone(ConditionType::TutorialBoxOpened) ? open() : showNextLayer(TutorialInput::create()); });
  onTap("corn", opens<TutorialCorn>());
  onTap("item", [this] { takeHandle(); });
  node("item").setVisible(false);
}

void TutorialBox::loadLayer() {
  if (isDone(ConditionType::TutorialBoxSolved) && !isDone(ConditionType::TutorialBoxOpened)) {
    // The condition is completed before the delay, so another loadLayer within that second does
    // not schedule a second opening.
    complete(ConditionType::TutorialBoxOpened);
    after(1, [this] { open(); });
  }
  node("bolt").setVisible(!isUsed(ItemType::TutorialScrewdriver));
}

void TutorialBox::open() {
  node("open").setTouchEnabled(false).setOpaque(true);
  node("item").setVisible(!isGot(ItemType::ScrewdriverHandle));
  playEffect(fileName::OPEN_RANGE, 0.5f);
}

void TutorialBox::takeHandle() {
  blockTouches(0.2f);
  node("item").setTouchEnabled(false).run(fadeOut(0.2f), [] {
    addItem(ItemType::ScrewdriverHandle);
    ItemManager::getInstance().resetCurrentItemType();
    TutorialSentence::show(SentenceType::TutorialCombine);
  });
}
