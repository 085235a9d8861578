/*
 * Translates SDL's events into touches, text and tilt for the stage. The left button and Space
 * share a single finger, and `finger` remembers which of them holds it, so the other can neither
 * press nor lift it meanwhile. Mouse events update the pointer first, and touches are placed from
 * it. The arrow keys only set flags, which `sendTilt` reads once a step.
 */
#include "platform/desktop/Input.h"

#include <utility>

namespace platform {

void Input::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      movePointer(event.motion.x, event.motion.y);
      if (finger != Finger::Up) stage.touchMoved(touch());
      break;
    case SDL_MOUSEBUTTONDOWN:
      movePointer(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT) press(Finger::Button);
      break;
    case SDL_MOUSEBUTTONUP:
      movePointer(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT) release(Finger::Button);
      break;
    case SDL_KEYDOWN:
      pressKey(event.key);
      break;
    case SDL_KEYUP:
      // Not tied to text editing, so a key held since before the editing began is still let go.
      setKeyHeld(event.key.keysym.sym, false);
      break;
    case SDL_TEXTINPUT:
      stage.typeText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      stage.composeText(event.edit.text);
      break;
    case SDL_TEXTEDITING_EXT:
      // SDL leaves this longer text for the receiver to free, which the handle does after the
      // call.
      stage.composeText(Handle<char, SDL_free>(event.editExt.text).get());
      break;
    case SDL_WINDOWEVENT:
      // The release of a key or button may go to another window, which would leave the finger
      // down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
      break;
    default:
      break;
  }
}

void Input::sendTilt() {
  // The pull of gravity along a device that is held at 30 degrees.
  constexpr float TILT = 0.5f;
  // Both keys together cancel out. The previous state is kept so that levelling is sent once, and
  // then nothing more.
  const bool wasTilted = std::exchange(tilted, leftHeld != rightHeld);
  if (tilted) {
    stage.tilt({rightHeld ? TILT : -TILT, 0});
  } else if (wasTilted) {
    stage.tilt({});
  }
}

void Input::releaseAll() {
  if (finger != Finger::Up) release(finger);
  // Only clears the flags; the stage hears of it at the next `sendTilt`.
  leftHeld = rightHeld = false;
}

void Input::press(Finger source) {
  // Ignores a press while the finger is down, before the pointer's place is known, or outside the
  // picture.
  if (finger != Finger::Up || !pointer || !window.frame.rect().contains(*pointer)) return;
  // The callback is cleared before it runs, so it may set a new one. The finger stays up, so the
  // matching release does nothing.
  if (onNextPress) return std::exchange(onNextPress, nullptr)();
  finger = source;
  stage.touchBegan(touch());
}

void Input::release(Finger source) {
  if (finger != source) return;
  finger = Finger::Up;
  stage.touchEnded(touch());
}

void Input::movePointer(int x, int y) {
  pointer = window.toDesignUnits(x, y);
}

void Input::pressKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_F11 || (code == SDLK_RETURN && (key.keysym.mod & KMOD_ALT))) {
    if (!key.repeat) window.toggleFullscreen();
  } else if (stage.isEditingText()) {
    // Repeats pass through here, so holding Backspace keeps erasing.
    pressEditKey(code);
  } else if (!key.repeat) {
    setKeyHeld(code, true);
  }
}

void Input::pressEditKey(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) stage.pressKey(engine::EditKey::Backspace);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) stage.pressKey(engine::EditKey::Enter);
  if (key == SDLK_ESCAPE) stage.pressKey(engine::EditKey::Escape);
}

void Input::setKeyHeld(SDL_Keycode key, bool held) {
  if (key == SDLK_LEFT) leftHeld = held;
  if (key == SDLK_RIGHT) rightHeld = held;
  if (key == SDLK_SPACE) held ? press(Finger::Space) : release(Finger::Space);
}

/// The pointer can leave the picture while it is held, but a finger cannot leave a screen.
engine::Touch Input::touch() const {
  return {window.frame.clamp(pointer.value_or(window.frame.rect().center()))};
}

}  // namespace platform
