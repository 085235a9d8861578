/*
 * Owns one run of the game on a headless platform and moves it forward a step at a time. Saved
 * files are written first, then launch builds the engine and the app, and from there waiting,
 * jumping ahead and restarting all come down to step and launch. The platform object stays in
 * place across a restart, while the engine and the app are replaced.
 */
#include "play/HeadlessGame.h"

#include <cmath>
#include <filesystem>

#include "app/AppDelegate.h"
#include "core/DataManager.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"

namespace {

platform::HeadlessOptions withResources(platform::HeadlessOptions options) {
  if (options.resourceDirectory == platform::HeadlessOptions().resourceDirectory) {
    // Linux's link to the running program. A caller who spells out the default folder is treated
    // like one who named none.
    options.resourceDirectory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  }
  return options;
}

}  // namespace

HeadlessGame::HeadlessGame(platform::HeadlessOptions options, const SavedFiles& saved)
    : platform(withResources(std::move(options))) {
  for (const auto& [name, bytes] : saved) platform.files->write(platform.options.dataDirectory + name, bytes);
  launch();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::launch() {
  engine = std::make_unique<engine::Engine>(platform.services());
  app = std::make_unique<AppDelegate>();
  app->launch();
  app->nativeMethods().finishPersonalized();
}

void HeadlessGame::step() {
  platform.pump();
  engine->step();
  if (afterStep) afterStep();
}

void HeadlessGame::wait(float seconds) {
  // Rounded to whole steps, so a wait below half a step does nothing.
  for (auto left = std::lround(seconds * engine::Stage::STEPS_PER_SECOND); left > 0; --left) step();
}

void HeadlessGame::restart() {
  // The reverse of the order in launch: the app goes while its engine still exists.
  app.reset();
  engine.reset();
  platform.endRun();
  launch();
}

void HeadlessGame::jumpToHub(bool inHouse) {
  using enum ConditionType;
  for (const auto seen : {TutorialDone, GroveOpeningSeen}) complete(seen);
  if (inHouse || isBonusStage()) complete(HouseOpeningSeen);
  if (isBonusStage()) complete(HowToMoveCardSeen);
  DataManager::getInstance().saveLocation(inHouse ? DataManager::HOUSE : DataManager::GROVE);
  // The fonts arrive and the sprite sheets load while the splash shows.
  for (int sheet = 0; sheet < 15; ++sheet) step();
  engine->stage.runScene(SceneManager::getInstance().scene(SceneType::GAME));
  wait(2.1f);
}

SavedFiles HeadlessGame::savedFiles() const {
  const std::string& directory = platform.options.dataDirectory;
  SavedFiles saved;
  for (const std::string& name : platform.files->list(directory)) {
    const bool isProgress = name.ends_with(".csv") || name == engine::Preferences::FILE_NAME;
    if (isProgress) saved[name] = platform.files->read(directory + name).value_or("");
  }
  return saved;
}

void HeadlessGame::saveScreenshot(const std::string& path) {
  // Made absolute first because a bare file name has no parent path to create.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  platform.saveScreenshot(engine->stage.draw(), path);
}
