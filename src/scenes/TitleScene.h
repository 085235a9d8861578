#pragma once

#include "core/Scene.h"
#include "core/Screens.h"

/// Reveals the title, then waits for the tap that starts the game.
class TitleScene : public Vorn::Scene {
 public:
  static Ptr<TitleScene> create() { return std::make_shared<TitleScene>(); }
  TitleScene();

 private:
  void placeTitleName();
  void reveal();
  void showTitleName();
  void inviteToFollow();
  void awaitTap();
  void sceneTransition(SceneType next);

  Node& layout;
  Image& titleName;
  /// Hides the title at first. Once transparent, it takes the tap.
  Node& veil;
};
