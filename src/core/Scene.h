#pragma once

#include "core/Prelude.h"

namespace Vorn {

/// The base of the five scenes.
class Scene : public Node {
 public:
  Scene();

  /// Builds what must reach the scene as the current one, such as the views of a hub. `SceneManager` calls it once the
  /// scene is current.
  virtual void init() {}

  virtual void touch(Vec2 /*point*/) {}
  virtual void touchMoved(Vec2 /*point*/) {}
  virtual void touchEnded(Vec2 /*point*/) {}
  virtual void touchCancelled(Vec2 /*point*/) {}
};

}  // namespace Vorn

/// Tells a scene of every touch on the screen, and lets the touch go on to whatever lies beneath.
class Interface : public Node {
 public:
  static Ptr<Interface> create();

  void setScene(Vorn::Scene* receiver) { scene = receiver; }

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { scene->touchMoved(touch.location); }
  void onTouchEnded(const Touch& touch) override { scene->touchEnded(touch.location); }

 private:
  Vorn::Scene* scene = nullptr;
};
