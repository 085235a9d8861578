/*
 * Builds the scene for a type, makes it current and passes it to the stage for the fade. The scene
 * and its physics are held only weakly here, so they last as long as the holder that `scene`
 * returns. Callbacks put off during the splash wait in a list that the next scene built takes
 * over.
 */
#include "core/SceneManager.h"

#include "core/BaseLayer.h"
#include "core/GameManager.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

Ptr<engine::Scene> SceneManager::scene(SceneType type) {
  auto holder = std::make_shared<engine::Scene>();
  physicsScene = holder;
  Vorn::Scene& next = holder->add(Screens::installed->createScene(type));
  currentScene = Node::weak(next);
  sceneType = type;
  next.init();
  holder->physics().onContactBegin([](const engine::Contact& contact) {
    if (PlayScreen* screen = playScreen()) screen->onContactBegin(contact);
  });
  // The list is emptied before it is walked, so a callback put off again joins a fresh list.
  for (Callback& callback : std::exchange(waitingForSplash, {})) afterSplash(std::move(callback));
  return holder;
}

void SceneManager::afterSplash(Callback callback) {
  if (sceneType == SceneType::SPLASH) {
    waitingForSplash.push_back(std::move(callback));
  } else {
    callback();
  }
}

void SceneManager::sceneWithFade(SceneType type) {
  sceneWithFade(type, type == SceneType::SPLASH ? 0.2f : 2.f);
}

void SceneManager::sceneWithFade(SceneType type, float seconds, Color color) {
  engine::stage().fadeToScene(scene(type), seconds, color);
}

void SceneManager::fade(Callback callback, float seconds) const {
  GameManager::getInstance().hiddenButtons(3 * seconds);
  getCurrentScene()
      .add(BaseLayer::createBlocker(Color::BLACK.withAlpha(0)))
      .run(fadeIn(seconds).easeInOut(), delay(seconds), fadeOut(seconds).easeInOut(), removeSelf());
  // With `seconds` at 1 the curtain takes 3 seconds, and this runs at 1.5, while it is fully
  // black.
  getCurrentScene().after(1.5f * seconds, std::move(callback));
}

engine::PhysicsWorld& SceneManager::physics() const {
  return physicsScene.lock()->physics();
}

void SceneManager::setGravity(Vec2 gravity, float speed) const {
  physics().setGravity(gravity);
  physics().setSpeed(speed);
}
