#pragma once

#include <SDL.h>

#include "engine/Platform.h"
#include "platform/common/Bitmap.h"
#include "platform/common/Handle.h"
#include "platform/desktop/Options.h"

namespace platform {

/// The size reduced, in proportion, until it fits the room with some to spare for a title bar.
PixelSize fitWindow(PixelSize wanted, PixelSize room);

/// The game's window. Its shape, and with it the visible frame, is settled before it opens.
class Window {
  /// The connection to the display, which must be the first to come and the last to go.
  struct Display {
    Display();
    ~Display() { SDL_Quit(); }
  } display;

 public:
  /// Throws when there is no display.
  explicit Window(const Options& options);

  void open(const std::string& title, const engine::ContextAttributes& attributes);
  /// Null until it is open.
  SDL_Window* handle() const { return window.get(); }
  void setIcon(const Bitmap& icon);
  void toggleFullscreen();
  void startTextInput(const engine::Rect& area);
  /// Takes a position as mouse events give it, which on a dense display is not in pixels.
  engine::Vec2 toDesignUnits(int x, int y) const;

  const VisibleFrame frame;

 private:
  engine::Transform toWindow() const;

  PixelSize initialSize;
  bool startsFullscreen;
  Handle<SDL_Window, SDL_DestroyWindow> window;
};

}  // namespace platform
