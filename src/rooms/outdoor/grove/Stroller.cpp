/*
 * Unbolts a stroller and then carries the player into the old house. The bolt's view uses up the
 * spanner and goes back; Stroller::loadLayer() finds the spanner used and, unless the house's
 * opening has been seen, starts the dive. The dive zooms in under a darkening curtain and ends in
 * a change of scene.
 */
#include "rooms/outdoor/grove/Stroller.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "core/SoundManager.h"
#include "core/TextureManager.h"
#include "overlays/MemoManager.h"
#include "scenes/GameScene.h"

namespace {

constexpr float PAUSE_SECONDS = 1;
constexpr float DIVE_SECONDS = 4;

void changeSceneToHouse() {
  TextureManager::getInstance().loadResource();
  GameManager::getInstance().endIgnoringInteractionEvents();
  SceneManager::getInstance().sceneWithFade(SceneType::GAME, 2, Color::BLACK);
}

}  // namespace

void Stroller::init() {
  onTap("touch", opens<StrollerBolt>());
}

void Stroller::loadLayer() {
  const bool isOpen = isUsed(ItemType::StrollerSpanner);
  showWhen({{"hood", !isOpen}, {"open", isOpen}, {"baby", isOpen}});
  if (!isOpen || isDone(ConditionType::HouseOpeningSeen)) return;
  // A game that was quit after the bolt came off arrives here without the bolt's hold on input.
  blockTouches(PAUSE_SECONDS + DIVE_SECONDS);
  hideButtons(PAUSE_SECONDS + DIVE_SECONDS);
  after(PAUSE_SECONDS, [this] { goToManshion(); });
}

void Stroller::goToManshion() {
  SoundManager::getInstance().stopMusic(3);
  NativeLauncher::hideHeaderBanner();
  NativeLauncher::hideFooterBanner();
  // Saved before the dive, so a game quit halfway already has the house as its place.
  DataManager::getInstance().saveLocation(DataManager::HOUSE);
  MemoManager::canShowMemo = false;
  front().run(scaleTo(DIVE_SECONDS, 3).easeIn(3));
  Node& curtain = GameScene::current()->curtain();
  // The wait of 1 second and the fade of 3 end together with the zoom, so the scene changes on a
  // black screen.
  curtain.setColor(Color::BLACK).run(delay(1), fadeIn(DIVE_SECONDS - 1).easeInOut(), changeSceneToHouse);
}

void StrollerBolt::init() {
  acceptItem(ItemType::StrollerSpanner, "touch");
}

void StrollerBolt::mix() {
  removeItem(ItemType::StrollerSpanner);
  // Lasts beyond the 4.5 seconds until goBack(), so that input stays held into the dive.
  holdInput(9);
  playEffectAfter(2, fileName::SCWREW);
  node(1).run(fadeIn(1), delay(0.5f), fadeOut(1));
  // The second picture fades in as the first fades out, at 1.5 seconds, and leaves together with
  // the bolt at 3.
  node(2).run(delay(1.5f), fadeIn(1), delay(0.5f), fadeOut(0.5f));
  node("bolt").run(delay(3), fadeOut(0.5f));
  after(4.5f, [] { goBack(); });
}
