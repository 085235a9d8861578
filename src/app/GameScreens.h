#pragma once

#include "core/Screens.h"

/// Ties the core to the scenes, dialogs and first rooms, which it cannot name itself.
class GameScreens : public Screens {
 public:
  Ptr<Vorn::Scene> createScene(SceneType type) override;
  void showHintCard(const Hint& hint) override;
  void showScriptPicker(Callback onSimplified, Callback onTraditional) override;
};
