/*
 * Plays a movie over the current scene and takes it away again, either by timer or when the title
 * movie is cut short. The scene owns the player and only a weak reference is kept here, so removal
 * also copes with a player that is already gone. Ask `canShow` first, as `showMovie` does not
 * check for the file.
 */
#include "core/Animator.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"

namespace {

std::string pathOf(const std::string& movie) {
  return engine::device().writableDirectory() + movie;
}

}  // namespace

bool Animator::canShow(const std::string& movie) const {
  // A volume of 0 rules the movie out even if the file is there.
  return DataManager::getInstance().getBgmVolume() != 0 && engine::fileSystem().exists(pathOf(movie));
}

void Animator::showMovie(const std::string& movie, float seconds) {
  blockTouches(seconds);
  auto& player = currentScene().add(std::make_shared<engine::MoviePlayer>());
  videoPlayer = Node::weak(player);
  player.setSize(engine::Stage::SIZE).setAnchor({0.5f, 0.5f}).setPosition({320, 692});
  if (isTablet()) player.setX(320.5f).setScale(1.001f);
  player.play(pathOf(movie));
  currentScene().after(seconds, [this] { removePlayer(); });
  if (isDone(ConditionType::TutorialDone)) currentScene().after(1, [seconds] { NativeLauncher::createView(seconds); });
}

void Animator::stopVideo() {
  if (SceneManager::getInstance().getSceneType() != SceneType::TITLE) return;
  removePlayer();
  // The pending actions are dropped before the new one is added; the other way round, the scene
  // change would be cancelled too.
  currentScene().stopActions().after(0.1f, [] {
    GameManager::getInstance().endIgnoringInteractionEvents();
    SceneManager::getInstance().sceneWithFade(SceneType::GAME, 2, Color::BLACK);
  });
}

void Animator::removePlayer() {
  if (const auto player = videoPlayer.lock()) {
    player->stop();
    player->removeFromParent();
  }
  videoPlayer.reset();
}
