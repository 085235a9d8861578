#include "platform/headless/HeadlessPlatform.h"

#include <stdexcept>

#include "engine/Stage.h"
#include "platform/common/Settings.h"
#include "platform/headless/OverlayFileSystem.h"

namespace platform {
namespace {

/// Noon (UTC) on 1 April 2024.
constexpr std::time_t CLOCK_START = 1'711'972'800;
// Serves both as the data directory's path and as the mark by which fileSystemFor picks the
// overlay.
constexpr const char* DIRECTORY_IN_MEMORY = "/in-memory/";

HeadlessOptions withFullPaths(HeadlessOptions options) {
  options.resourceDirectory = asDirectory(options.resourceDirectory);
  options.dataDirectory = options.dataDirectory.empty() ? DIRECTORY_IN_MEMORY : asDirectory(options.dataDirectory);
  return options;
}

std::unique_ptr<engine::FileSystem> fileSystemFor(const std::string& dataDirectory) {
  if (dataDirectory == DIRECTORY_IN_MEMORY) return std::make_unique<OverlayFileSystem>();
  return std::make_unique<PosixFileSystem>();
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(HeadlessOptions chosen)
    : options(withFullPaths(std::move(chosen))),
      frame(options.screen),
      files(fileSystemFor(options.dataDirectory)),
      network(*files),
      host(frame, [this](const HostCall& call) { hostCalls.push_back(call); }),
      graphics(*files),
      generator(options.seed) {
  if (!files->createDirectory(options.dataDirectory)) {
    throw std::runtime_error("cannot create the data directory \"" + options.dataDirectory + "\"");
  }
}

engine::Platform HeadlessPlatform::services() {
  return {*this, *files, graphics, options.speaker ? *options.speaker : audio, network, host};
}

void HeadlessPlatform::pump() {
  ++steps;
  network.deliverResponses();
}

void HeadlessPlatform::advanceClock(int seconds) {
  // Widened before multiplying, so a long jump cannot overflow an int. No responses are delivered
  // here.
  steps += std::int64_t{seconds} * engine::Stage::STEPS_PER_SECOND;
}

void HeadlessPlatform::endRun() {
  // Files, settings, clock and recorded lists stay as they are for the next engine.
  network.dropPendingRequests();
  audio.stopMusic();
  audio.setMusicVolume(1);
}

std::string HeadlessPlatform::setting(const std::string& name) {
  const auto chosen = settings.find(name);
  // An entry in settings wins even when its value is empty.
  return chosen != settings.end() ? chosen->second : readSetting(name, options.resourceDirectory);
}

std::time_t HeadlessPlatform::now() {
  // Whole seconds: the division drops a second that is only partly stepped through.
  return CLOCK_START + steps / engine::Stage::STEPS_PER_SECOND;
}

void HeadlessPlatform::log(engine::LogLevel level, const std::string& line) {
  logLines.push_back(line);
  if (level == engine::LogLevel::Error) errors.push_back(line);
}

}  // namespace platform
