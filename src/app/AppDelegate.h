#pragma once

#include "app/GameScreens.h"
#include "app/HostEntries.h"
#include "engine/Application.h"

/// The game as a whole: it starts up, leaves for the background and comes back.
class AppDelegate : public engine::Application {
 public:
  AppDelegate();
  /// Ends the scenes, then the managers, and puts every static back to how a new process finds it.
  ~AppDelegate() override;

  engine::ContextAttributes contextAttributes() const override;
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;
  engine::NativeMethods& nativeMethods() override { return hostEntries; }

 private:
  GameScreens screens;
  HostEntries hostEntries;
};
