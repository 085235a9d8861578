#pragma once

#include "overlays/Overlay.h"

/// The in-game menu. Its buttons work even while another overlay holds `GameManager::isTouch`.
class MenuLayer : public Overlay {
 public:
  static Ptr<MenuLayer> create() { return std::make_shared<MenuLayer>(); }
  MenuLayer();
  ~MenuLayer() override;

  void close() { removeFromParent(); }

 private:
  void setupButtons();
  void setupLinks();
  void setupButton(const char* name, SentenceType label, const char* sound, Callback action);
  void openMemoPad();
};
