#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace engine {

class EditBox;
class Scene;

enum class EditKey { Backspace, Enter, Escape };

/// Runs the scene on screen: its clock, its input, its drawing and the fade to the next scene.
class Stage {
 public:
  static constexpr int STEPS_PER_SECOND = 60;
  static constexpr float STEP_SECONDS = 1.f / STEPS_PER_SECOND;
  /// The frame that the game lays itself out in, whatever the window's size.
  static constexpr Size SIZE{640, 1385};

  void runScene(Ptr<Scene> next);
  /// Fades to `color` and from it to the next scene. Meanwhile both scenes tick and no touch is delivered.
  void fadeToScene(Ptr<Scene> next, float seconds, Color color);
  /// Destroys every scene.
  void clear();
  Scene* runningScene() const { return scene.get(); }
  bool isFading() const { return fade.has_value(); }
  /// Whether the node is in the scene that a fade is taking off the stage.
  bool isFadingOut(const Node& node) const;

  /// A paused stage neither steps nor takes input.
  void setPaused(bool on) { paused = on; }
  bool isPaused() const { return paused; }
  void step();
  DrawList draw() const;

  // Input from the platform. Points are in design units.
  void touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  /// An accelerometer sample, in units of gravity.
  void tilt(Vec2 acceleration);
  void typeText(const std::string& text);
  /// The input method's unfinished text.
  void composeText(const std::string& text);
  void pressKey(EditKey key);

  /// The node that would swallow a touch at this point now, if any.
  Node* nodeAt(Vec2 point) const;
  void setMultiTouchEnabled(bool on) { touches.setMultiTouchEnabled(on); }
  void setAccelerometerEnabled(bool on) { accelerometerEnabled = on; }
  bool isEditingText() const { return !editBox.expired(); }

 private:
  friend class EditBox;
  friend class Node;

  struct Fade {
    Ptr<Scene> next;
    float seconds = 0;
    Color color;
    int steps = 0;

    float progress() const;
  };

  bool takesInput() const { return scene && !paused && !fade; }
  void retire(Ptr<Node> node);
  void destroyRetiredNodes();

  Scheduler scheduler;
  TouchDispatcher touches;
  Ptr<Scene> scene;
  std::optional<Fade> fade;
  /// Removed nodes, kept until the callback that removed them has returned.
  std::vector<Ptr<Node>> retired;
  std::weak_ptr<EditBox> editBox;
  bool paused = false;
  bool accelerometerEnabled = false;
};

Stage& stage();

}  // namespace engine
