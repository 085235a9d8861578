/*
 * Shows the icon, checks a flag at each update until start-up may go on, and then leaves for the
 * title or the choice of a Chinese script.
 */
#include "scenes/SplashScene.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "engine/Layout.h"
#include "engine/Log.h"

SplashScene::SplashScene()
    : icon(add(engine::loadLayout(Constants::SplashScene::NAME)).child(ObjectConstants::ObjectName::ICON)) {
  icon.setScale(isTablet() ? 0.075f : 0.11f);
  startUpdates();
}

void SplashScene::update(float /*seconds*/) {
  const bool mayLeave = DataManager::getInstance().isFinishPersonalized;
  engine::log(mayLeave ? "update 1" : "update 0");
  if (!mayLeave) return;
  // Without this, later updates would each start another leave. At 1.2 seconds the icon has
  // finished shrinking (1 + 0.15) and is pausing before it grows.
  stopUpdates();
  after(1.2f, [this] { leave(); });
  icon.run(delay(1), scaleTo(0.15f, icon.scale() * 0.9f), delay(0.15f), scaleTo(0.8f, 2.1f).easeInOut());
}

void SplashScene::leave() {
  if (SentenceManager::getInstance().needsScriptChoice()) {
    icon.run(fadeOut(1), delay(0.5f), [] { SentenceManager::getInstance().setupChineseLanguage(); });
  } else {
    SceneManager::getInstance().sceneWithFade(SceneType::TITLE);
  }
}
