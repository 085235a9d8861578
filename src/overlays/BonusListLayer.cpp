/*
 * Keeps the bonus stage's tally, with the item table as its only record of what has been found. A
 * find is marked and saved first and animated afterwards, so the count and the test for
 * completeness already include it while the box is still sliding. The end of that animation either
 * hands the game back to the player or leaves for the clear scene.
 */
#include "overlays/BonusListLayer.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/NativeLauncher.h"
#include "core/SoundManager.h"
#include "scenes/GameScene.h"

namespace Names = Constants::BonusListLayer;

namespace {

/// The collectibles' ids lie between these two, and count the list's entries from the first.
constexpr int IDS_ABOVE = 1100;
constexpr int IDS_BELOW = 1200;

// Pairs each collectible with the sentence that names its place. The array takes its length from
// the total that isAllFound() compares with, so the two have to change together.
constexpr std::pair<ItemType, SentenceType> HIDING_PLACES[BonusListLayer::TotalObjectCount] = {
    {ItemType::PurpleDoorCollectible, SentenceType::CandyPurpleDoor},
    {ItemType::OldManCollectible, SentenceType::CandyOldMan},
    {ItemType::TempleCollectible, SentenceType::CandyTemple},
    {ItemType::InnDoorCollectible, SentenceType::CandyInnDoor},
    {ItemType::BottleCollectible, SentenceType::CandyBottle},
    {ItemType::FutonCollectible, SentenceType::CandyFuton},
    {ItemType::HelicopterCollectible, SentenceType::CandyHelicopter},
};

void resumePlay() {
  GameManager::getInstance().showButtons();
  GameManager::getInstance().endIgnoringInteractionEvents();
}

}  // namespace

BonusListLayer::BonusListLayer(GameScene& scene) : Overlay(Names::NAME), scene(scene), list(layout.child("list")) {
  setSize({}).setVisible(isBonusStage());
  showCount();
  for (const auto& [collectible, place] : HIDING_PLACES) {
    setLabel(entryOf(collectible).setOpaque(isGot(collectible)), place);
  }
}

// Both bounds are exclusive: ids 1101 to 1199 count, 1100 and 1200 do not.
int BonusListLayer::getGingerCount() {
  return static_cast<int>(std::ranges::count_if(ItemManager::getInstance().getItems(), [](const Item& item) {
    const int id = static_cast<int>(item.getItemId());
    return id > IDS_ABOVE && id < IDS_BELOW && item.isGet();
  }));
}

// An id of 1103, for example, asks for child 3 of the list.
Node& BonusListLayer::entryOf(LocationType location) const {
  return list.child(static_cast<int>(location) - IDS_ABOVE);
}

void BonusListLayer::alignWithFooter() {
  layout.child(Names::LAYER).setScale(compactScale()).setY(scene.footer().y() + scene.backButton().y());
}

void BonusListLayer::showCount() {
  layout.child(Names::LAYER).child<Image>(Names::LABEL).setPicture(Names::NUMBER(getGingerCount()));
}

void BonusListLayer::addGinger(LocationType location) {
  ItemManager::getInstance().getItem(location).obtainItem();
  CsvManager::getInstance().saveAll();
  checkList(location);
}

// The box waits one second, slides in until 2, and the entry fades in from 3 to 4. At 5 the box
// slides back, or stays in the centre for one more second if this was the last find. Its resting
// position is read here, before the slide begins.
void BonusListLayer::checkList(LocationType location) {
  const Action leave = isAllFound() ? delay(1) : moveTo(1, list.position()).easeInOut();
  entryOf(location).run(delay(3), fadeIn(1));
  list.run(delay(1), moveTo(1, scene.size().center()).easeInOut(), delay(3), leave, [this] {
    showCount();
    isAllFound() ? finishStage() : resumePlay();
  });
}

void BonusListLayer::finishStage() {
  blockTouches(3);
  ignoreInput(3);
  SoundManager::getInstance().stopMusic(2.5f);
  scene.save();
  scene.hiddenButtons();
  NativeLauncher::hideFooterBanner();
  NativeLauncher::hideHeaderBanner();
  // The last find does not pass through resumePlay(), so the caller's input block has to be lifted
  // here, just before the scene changes.
  after(0.5f, [] {
    GameManager::getInstance().endIgnoringInteractionEvents();
    SceneManager::getInstance().sceneWithFade(SceneType::CLEAR);
  });
}
