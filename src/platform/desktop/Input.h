#pragma once

#include "engine/Stage.h"
#include "platform/desktop/Window.h"

namespace platform {

/// Turns the mouse and the keyboard into a finger, an accelerometer and typed text.
class Input {
 public:
  Input(Window& window, engine::Stage& stage) : window(window), stage(stage) {}

  void handle(const SDL_Event& event);
  /// Call once for each step. Like a device without the sensor, it sends nothing until a tilt key is held.
  void sendTilt();
  /// Lifts the finger and levels the device.
  void releaseAll();

  /// While it is set, the next press calls this instead of touching the stage.
  std::function<void()> onNextPress;

 private:
  enum class Finger { Up, Button, Space };

  void press(Finger source);
  void release(Finger source);
  void movePointer(int x, int y);
  void pressKey(const SDL_KeyboardEvent& key);
  void pressEditKey(SDL_Keycode key);
  void setKeyHeld(SDL_Keycode key, bool held);
  engine::Touch touch() const;

  Window& window;
  engine::Stage& stage;
  std::optional<engine::Vec2> pointer;
  Finger finger = Finger::Up;
  bool leftHeld = false;
  bool rightHeld = false;
  bool tilted = false;
};

}  // namespace platform
