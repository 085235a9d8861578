/*
 * Takes the screwdriver on the corn cob, fades the cob out and leads the player back to the room.
 */
#include "rooms/tutorial/TutorialCorn.h"

#include "core/ItemManager.h"
#include "scenes/GameScene.h"
#include "scenes/TutorialSentence.h"

void TutorialCorn::init() {
  acceptItem(ItemType::TutorialScrewdriver, "obj");
  showLayer();
}

void TutorialCorn::showLayer() {
  if (TutorialSentence::count != TutorialSentence::UseScrewdriver) return;
  ItemManager::getInstance().resetCurrentItemType();
  TutorialSentence::show(SentenceType::TutorialUseItem);
}

void TutorialCorn::mix() {
  removeItem(ItemType::TutorialScrewdriver);
  holdInput(1.5f);
  playEffect(fileName::SCWREW);
  node("obj").run(fadeOut(0.5f), delay(1), returnToRoom);
}

void TutorialCorn::returnToRoom() {
  playEffect(fileName::FALL);
  // Three views mean room, box and corn, so two are closed; straight from the room, one is enough.
  const bool isOverTheBox = GameScene::current()->getObjectLayers().size() == 3;
  goBack(isOverTheBox ? 2 : 1);
}
