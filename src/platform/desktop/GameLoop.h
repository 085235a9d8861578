#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FrameClock.h"
#include "platform/desktop/Input.h"

namespace platform {

/// Runs the game on the desktop, from its launch until the window is closed or a signal asks it to end.
class GameLoop {
 public:
  /// What the log says once the first frame is on screen.
  static constexpr auto FIRST_FRAME = "first frame";

  GameLoop(DesktopPlatform& desktop, engine::Engine& engine, engine::Application& application)
      : desktop(desktop), engine(engine), application(application), input(desktop.window, engine.stage) {}
  ~GameLoop() { desktop.onMovieView = nullptr; }

  void run();

 private:
  void launch();
  void handleEvents();
  void handleWindowEvent(Uint8 event);
  void setInBackground(bool on);
  void step();
  void drawIfChanged();

  DesktopPlatform& desktop;
  engine::Engine& engine;
  engine::Application& application;
  Input input;
  FrameClock clock{std::chrono::steady_clock::now()};
  /// Empty when the window has lost its picture.
  std::optional<engine::DrawList> shown;
  bool inBackground = false;
  bool closed = false;
};

}  // namespace platform
