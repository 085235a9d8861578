#pragma once

#include "core/Prelude.h"
#include "engine/ColorLayer.h"

/// The base of every overlay and view: a coloured layer that swallows the touches that begin on it.
class BaseLayer : public engine::ColorLayer {
 public:
  static Ptr<BaseLayer> create(Color fill = Color::CLEAR) { return std::make_shared<BaseLayer>(fill); }
  /// A layer above everything else that covers any screen, and so takes all input.
  static Ptr<BaseLayer> createBlocker(Color fill = Color::CLEAR);
  explicit BaseLayer(Color fill = Color::CLEAR);

  /// Runs the action when a touch on the widget ends, unless an overlay holds `GameManager::isTouch`.
  static void setWidgetEvent(Node& widget, Callback action);

  bool isHitBy(Vec2 screenPoint) const override { return boundingBox().contains(screenPoint); }

  // The game scene calls these on the top view, with screen points.
  virtual void touch(Vec2 /*point*/) {}
  virtual void touchMoved(Vec2 /*point*/) {}
  virtual void touchEnded(Vec2 /*point*/) {}
  virtual void touchCanceled(Vec2 /*point*/) {}
};
