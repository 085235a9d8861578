#pragma once

#include "core/Scene.h"

/// The first scene of every launch. It shows the icon until the host has finished its start-up consent step.
class SplashScene : public Vorn::Scene {
 public:
  static Ptr<SplashScene> create() { return std::make_shared<SplashScene>(); }
  SplashScene();

 private:
  void update(float seconds) override;
  void leave();

  Node& icon;
};
