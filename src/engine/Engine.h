#pragma once

#include "engine/Assets.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/SaveStore.h"
#include "engine/Stage.h"

namespace engine {

/// Owns the engine's services. A platform makes one, feeds input to its stage, steps it and draws the stage's list.
class Engine {
 public:
  explicit Engine(const Platform& platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The one engine that exists.
  static Engine& current();

  /// Advances the world by `Stage::STEP_SECONDS`, then saves whatever changed since the last step as a whole.
  void step();

  const Platform platform;
  Assets assets;
  SaveStore saves;
  Preferences preferences;
  Stage stage;
};

// The current engine's services.
Device& device();
FileSystem& fileSystem();
Graphics& graphics();
Audio& audio();
Network& network();
Host& host();

}  // namespace engine
