/*
 * Builds the services on a platform and makes them reachable through free functions. These go
 * through one global pointer, which is set by the constructor and cleared by the destructor, so
 * they may be called only in between. A step loads at most one queued sheet, then moves the stage,
 * then commits the saves.
 */
#include "engine/Engine.h"

#include "engine/Log.h"
#include "engine/Random.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(const Platform& platform)
    : platform(platform),
      assets(platform.fileSystem, platform.device.resourceDirectory()),
      saves(platform.fileSystem, platform.device.writableDirectory()),
      preferences(saves) {
  currentEngine = this;
}

Engine::~Engine() {
  // Emptied while the pointer is still set, because node destructors may use the services, as an
  // edit box does to hide the keyboard.
  stage.clear();
  currentEngine = nullptr;
}

Engine& Engine::current() {
  return *currentEngine;
}

void Engine::step() {
  assets.loadNextQueuedSheet();
  stage.step();
  saves.commit();
}

Assets& assets() {
  return Engine::current().assets;
}

SaveStore& saves() {
  return Engine::current().saves;
}

Preferences& preferences() {
  return Engine::current().preferences;
}

Stage& stage() {
  return Engine::current().stage;
}

Device& device() {
  return Engine::current().platform.device;
}

FileSystem& fileSystem() {
  return Engine::current().platform.fileSystem;
}

Graphics& graphics() {
  return Engine::current().platform.graphics;
}

Audio& audio() {
  return Engine::current().platform.audio;
}

Network& network() {
  return Engine::current().platform.network;
}

Host& host() {
  return Engine::current().platform.host;
}

void log(const std::string& line) {
  device().log(LogLevel::Info, line);
}

void logError(const std::string& line) {
  device().log(LogLevel::Error, line);
}

int randomBelow(int limit) {
  // The limit must be at least 1. With a limit of 6, a random 20 gives 2.
  return static_cast<int>(device().random() % static_cast<std::uint32_t>(limit));
}

}  // namespace engine
