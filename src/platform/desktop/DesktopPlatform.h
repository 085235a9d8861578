/*
 * Gathers the desktop's files, window, sound, drawing and network into one object and offers them
 * to the engine. `DesktopPlatform` plays the device itself, and `services()` bundles it with the
 * members that do the rest. Members are built from one another in the order they are declared, so
 * that order matters. Drawing has to wait for `attach`, which ties the graphics to the open
 * window.
 */
#pragma once

#include <atomic>
#include <random>

#include "platform/common/FileGraphics.h"
#include "platform/common/PosixFileSystem.h"
#include "platform/common/StandInHost.h"
#include "platform/desktop/CurlNetwork.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/Speaker.h"
#include "platform/desktop/System.h"
#include "platform/desktop/Window.h"

namespace platform {

/// Writes one line to the standard error stream, after the program's name.
void printError(const std::string& message);

class DesktopGraphics : public FileGraphics {
 public:
  DesktopGraphics(engine::FileSystem& files, Mixer& mixer) : FileGraphics(files), mixer(mixer) {}

  // There is no renderer before this call. A second call destroys the old renderer before it
  // builds the new one.
  void attach(const Window& window) { renderer.emplace(window.handle(), window.frame, files, fonts); }
  void prepare(const engine::Texture& texture) override;
  std::shared_ptr<engine::Movie> openMovie(const std::string& path) override;
  void show(const engine::DrawList& list);

  // The game loop compares this with 1 after showing a list, to log the first frame.
  std::atomic<int> framesShown = 0;

 private:
  Mixer& mixer;
  std::optional<Renderer> renderer;
};

/// The services of a desktop machine.
class DesktopPlatform : private engine::Device {
  // Stays above `window`, which is built from it.
  const Options options;
  const std::string resources;
  DataDirectory data;

 public:
  /// Throws when the data directory cannot be had or there is no display.
  DesktopPlatform(const Options& options, std::string resourceDirectory);

  engine::Platform services() { return {*this, files, graphics, mixer, network, host}; }

  PosixFileSystem files;
  Window window{options};
  // Stays above `speaker` and `graphics`, which are built with it and, as destruction runs
  // backwards, are gone before it.
  Mixer mixer;
  Speaker speaker{mixer};
  DesktopGraphics graphics{files, mixer};
  CurlNetwork network;
  /// Called when the game asks for a view over its movie.
  std::function<void()> onMovieView;

 private:
  std::string resourceDirectory() override { return resources; }
  std::string writableDirectory() override { return data.path; }
  std::string setting(const std::string& name) override;
  engine::Language language() override { return options.language; }
  // The generator yields 32 bits, so the cast loses nothing even where its result type is wider.
  std::uint32_t random() override { return static_cast<std::uint32_t>(generator()); }
  std::time_t now() override { return std::time(nullptr); }
  void log(engine::LogLevel level, const std::string& line) override;
  void showMessageBox(const std::string& title, const std::string& message) override;
  void openView(const std::string& title, engine::Size, const engine::ContextAttributes& attributes) override;
  void setKeepScreenOn(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
  void showKeyboard(const engine::Rect& area) override { window.startTextInput(area); }
  void hideKeyboard() override { SDL_StopTextInput(); }

  void actOn(const HostCall& call);

  // The callback holds `this`, so the platform has to stay at one address for as long as the host
  // may call.
  StandInHost host{window.frame, [this](const HostCall& call) { actOn(call); }};
  std::mt19937 generator{std::random_device()()};
};

}  // namespace platform
