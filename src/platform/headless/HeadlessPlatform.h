#pragma once

#include <map>
#include <random>

#include "engine/Platform.h"
#include "platform/common/Screen.h"
#include "platform/common/StandInHost.h"
#include "platform/headless/HeadlessGraphics.h"
#include "platform/headless/LocalNetwork.h"
#include "platform/headless/RecordingAudio.h"

namespace platform {

struct HeadlessOptions {
  /// The folder that holds "res".
  std::string resourceDirectory = ".";
  /// When empty, saves are kept in memory for as long as the platform lives.
  std::string dataDirectory;
  engine::Language language = engine::Language::English;
  PixelSize screen = DEFAULT_SCREEN;
  std::uint32_t seed = 1;
  /// Plays the sounds, which are otherwise only recorded.
  engine::Audio* speaker = nullptr;
};

struct MessageBox {
  std::string title;
  std::string message;

  bool operator==(const MessageBox&) const = default;
};

/// A machine without a window, sound or real time, which records what the game does to it. It can serve one engine
/// after another, as a phone serves one run of the app after another.
class HeadlessPlatform : private engine::Device {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});

  engine::Platform services();
  /// Call once for each step of the engine: it moves the clock on by a step and delivers the callbacks that are due.
  void pump();
  void advanceClock(int seconds);
  /// Forgets what dies with a process: the music and the requests under way. Call it between two engines.
  void endRun();

  /// The visible part of the frame, one pixel for each design unit.
  Bitmap screenshot(const engine::DrawList& list) { return graphics.render(list, frame); }
  void saveScreenshot(const engine::DrawList& list, const std::string& path) { savePng(screenshot(list), path); }
  /// `character` is one UTF-8 sequence.
  bool hasGlyph(const std::string& fontPath, const std::string& character) {
    return graphics.hasGlyph(fontPath, character);
  }

  const HeadlessOptions options;
  const VisibleFrame frame;
  const std::unique_ptr<engine::FileSystem> files;
  RecordingAudio audio;
  LocalNetwork network;
  StandInHost host;
  /// These hold over the build's settings and the environment.
  std::map<std::string, std::string> settings;

  /// All but the three queries that the game repeats constantly: tablet, frame-out height and the reward poll.
  std::vector<HostCall> hostCalls;
  /// Of every level.
  std::vector<std::string> logLines;
  std::vector<std::string> errors;
  std::vector<MessageBox> messageBoxes;
  std::string viewTitle;
  bool keepsScreenOn = true;
  bool showsKeyboard = false;

 private:
  std::string resourceDirectory() override { return options.resourceDirectory; }
  std::string writableDirectory() override { return options.dataDirectory; }
  std::string setting(const std::string& name) override;
  engine::Language language() override { return options.language; }
  std::uint32_t random() override { return static_cast<std::uint32_t>(generator()); }
  std::time_t now() override;
  void log(engine::LogLevel level, const std::string& line) override;
  void showMessageBox(const std::string& title, const std::string& message) override {
    messageBoxes.push_back({title, message});
  }
  void openView(const std::string& title, engine::Size, const engine::ContextAttributes&) override {
    viewTitle = title;
  }
  void setKeepScreenOn(bool on) override { keepsScreenOn = on; }
  void showKeyboard(const engine::Rect&) override { showsKeyboard = true; }
  void hideKeyboard() override { showsKeyboard = false; }

  HeadlessGraphics graphics;
  std::mt19937 generator;
  std::int64_t steps = 0;
};

}  // namespace platform
