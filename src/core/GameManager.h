#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/Singleton.h"

/// Game-wide services on whatever scene is current: blocking input, hiding the buttons, particles and weather.
/// Whatever it adds, and every timer it starts, ends with that scene.
class GameManager : public Singleton<GameManager> {
 public:
  /// While set, the handlers of `BaseLayer::setWidgetEvent` do nothing.
  static inline Kept<bool> isTouch{false, KeptUntil::Exit};

  bool isItemViewLayer() const { return itemViewLayerCount > 0; }
  /// Counted, because a new close-up opens while the old one still flies away.
  void setItemViewLayerFlg(bool open) { itemViewLayerCount += open ? 1 : -1; }
  bool isMenuLayer() const { return menuLayerFlg; }
  void setMenuLayerFlg(bool open) { menuLayerFlg = open; }
  bool isTutorialLayer() const { return tutorialFlg; }
  void setTutorialFlg(bool open) { tutorialFlg = open; }

  /// Lays the one shared blocker. Timed blocks that overlap all end with the earliest.
  void beginIgnoringInteractionEvents();
  void beginIgnoringInteractionEvents(float seconds);
  void endIgnoringInteractionEvents();
  /// A blocker of its own, which nothing else ends early.
  void createTouchBlockLayer(float seconds);

  // These act on the game scene, and do nothing on any other.
  void hiddenButtons();
  /// A hide that is already running is not extended.
  void hiddenButtons(float seconds);
  void showButtons();
  void setGameSceneTouchEnabled(bool enabled);
  /// Brings the rain in front of the views, unless it has stopped.
  void showParticle();
  void hiddenParticle();
  void showCherryBlossom();
  void hideCherryBlossom();

  /// One burst, removed after two seconds.
  Node& showParticle(Vec2 position, const std::string& plistFile, float scale, bool additive);

  /// Where the last touch on the game scene began, moved or ended.
  Vec2 touchLocation;
  /// Fingers down in the sumo ring.
  int touchingCount = 0;
  bool isButtonHidden = false;
  bool hintViewFlg = false;

 private:
  int itemViewLayerCount = 0;
  bool menuLayerFlg = false;
  bool tutorialFlg = false;
  std::weak_ptr<Node> touchBlockLayer;
};
