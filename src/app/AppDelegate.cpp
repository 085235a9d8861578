/*
 * Carries the game through its process: it sets up the view, the asset folders and the save store,
 * runs the splash scene, and reacts when the app leaves or returns. The core reaches the scenes
 * through `Screens::installed`, which points into this object and is cleared before the object
 * ends. Going to the background gathers the changes and then commits them once; coming back ends
 * the pause and cancels the pushed hint.
 */
#include "app/AppDelegate.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/DownloadManager.h"
#include "core/NativeLauncher.h"
#include "core/Play.h"
#include "core/ProgressManager.h"
#include "core/SaveCheck.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "core/TextureManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "scenes/FrameLayer.h"

namespace {

void warn(SentenceType message) {
  // The sentence is looked up when the splash is over, not when the problem occurs.
  SceneManager::getInstance().afterSplash([message] { FrameLayer::warn(sentence(message)); });
}

}  // namespace

AppDelegate::AppDelegate() {
  Screens::installed = &screens;
}

AppDelegate::~AppDelegate() {
  // Scenes go first, while the managers and `Screens::installed` are still there for them.
  engine::stage().clear();
  OnReset::runAll(KeptUntil::Exit);
  Screens::installed = nullptr;
}

engine::ContextAttributes AppDelegate::contextAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::launch() {
  engine::device().openView("VeruvoVoza", engine::Stage::SIZE, contextAttributes());
  engine::device().setKeepScreenOn(false);
  for (const char* folder : Constants::SearchPath::LIST) {
    engine::log(folder);
    engine::assets().addSearchPath(folder);
  }
  engine::assets().defaultFont = SentenceManager::DEFAULT_FONT;
  engine::saves().onFailure = [] { warn(SentenceType::SaveFailed); };
  // Ahead of the first scene, since a table takes what the save store holds when it is created.
  if (restoreDamagedSave()) warn(SentenceType::SaveRestored);
  TextureManager::getInstance();
  engine::stage().runScene(SceneManager::getInstance().scene(SceneType::SPLASH));
  DownloadManager::getInstance();
  return true;
}

void AppDelegate::enterBackground() {
  engine::stage().setPaused(true);
  NativeLauncher::cancel();
  CsvManager::getInstance().saveAll();
  if (!isBonusStage()) NativeLauncher::push(10, ProgressManager::getInstance().getHint().readableText(), 0);
  if (PlayScreen* screen = playScreen()) screen->save();
  // Last of the save steps, so that it covers what the tables and the play screen have just
  // stored.
  engine::saves().commit();
  engine::audio().pauseMusic();
}

void AppDelegate::enterForeground() {
  engine::stage().setPaused(false);
  NativeLauncher::cancel();
  if (SceneManager::getInstance().getSceneType() == SceneType::GAME) engine::audio().resumeMusic();
}
