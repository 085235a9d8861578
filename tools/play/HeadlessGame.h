#pragma once

#include <memory>

#include "engine/Application.h"
#include "platform/headless/HeadlessPlatform.h"

namespace engine {
class Engine;
}  // namespace engine

/// The contents of the writable directory that make up a saved game, by name.
using SavedFiles = std::map<std::string, std::string>;

/// The real game on the headless platform, advanced step by step.
class HeadlessGame {
 public:
  /// Launches the game. Its resources are looked for beside the running program unless the options name a folder.
  explicit HeadlessGame(platform::HeadlessOptions options = {}, const SavedFiles& saved = {});
  ~HeadlessGame();

  void step();
  void wait(float seconds);
  /// Ends the run without warning, as a killed process ends, and launches again from what was saved.
  void restart();
  /// Skips ahead to a hub that is ready for input, as if the tutorial and the openings were over. For tests and tools
  /// that set progress directly.
  void jumpToHub(bool inHouse);
  /// What a process that started now would find.
  SavedFiles savedFiles() const;
  void saveScreenshot(const std::string& path);
  engine::Application& application() const { return *app; }

  platform::HeadlessPlatform platform;
  /// Called after every step.
  std::function<void()> afterStep;

 private:
  void launch();

  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::Application> app;
};
