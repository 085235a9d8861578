#pragma once

#include "core/Constants.h"
#include "overlays/Overlay.h"

/// A panel of posters for other games. Each tagged child of its display leads to the store.
class GameAdLayer : public Overlay {
 public:
  static Ptr<GameAdLayer> create() { return std::make_shared<GameAdLayer>(); }

  GameAdLayer() : Overlay(Constants::GameAdLayer::NAME) {
    Node& display = layout.child(Constants::GameAdLayer::DISPLYA).run(fadeIn(0.5f));
    setLabel(display, SentenceType::MoreGames);
    for (int tag = 0; Node* poster = display.findByTag(tag); ++tag) {
      setWidgetEvent(*poster, [] { openLink("STORE_URL"); });
    }
    setWidgetEvent(display.child("close"), [this] { removeFromParent(); });
  }
};
