#pragma once

#include "core/Scene.h"
#include "core/Screens.h"
#include "core/Singleton.h"

namespace engine {
class PhysicsWorld;
class Scene;
}  // namespace engine

/// Builds and switches scenes, and knows the current one: the parent of every overlay, blocker and delayed step.
/// A scene is current from the start of its `init`, while the fade still shows the one before it.
class SceneManager : public Singleton<SceneManager> {
 public:
  using SceneType = ::SceneType;

  /// The caller hands the result to the stage at once.
  Ptr<engine::Scene> scene(SceneType type);
  SceneType getSceneType() const { return sceneType; }
  Vorn::Scene& getCurrentScene() const { return *currentScene.lock(); }
  /// The current scene when it is of this class, else null.
  template <typename T>
  T* currentSceneAs() const {
    return dynamic_cast<T*>(currentScene.lock().get());
  }

  void sceneWithFade(SceneType type);
  void sceneWithFade(SceneType type, float seconds, Color color = Color::WHITE);
  /// A black curtain: it falls, stays and lifts for `seconds` each, and the callback runs in the middle. A view
  /// calls its own `behindCurtain`, which ties the callback to the view.
  void fade(Callback callback, float seconds = 1) const;

  engine::PhysicsWorld& physics() const;
  void setGravity(Vec2 gravity, float speed) const;

  /// Runs the callback now, or on the next scene while the splash is showing, which would take a dialog away unread.
  void afterSplash(Callback callback);

 private:
  std::weak_ptr<engine::Scene> physicsScene;
  SceneType sceneType = SceneType::SPLASH;
  std::weak_ptr<Vorn::Scene> currentScene;
  std::vector<Callback> waitingForSplash;
};

inline Vorn::Scene& currentScene() {
  return SceneManager::getInstance().getCurrentScene();
}

/// Null outside the game scene, where views still run during the fade to the next one.
inline PlayScreen* playScreen() {
  return SceneManager::getInstance().currentSceneAs<PlayScreen>();
}
