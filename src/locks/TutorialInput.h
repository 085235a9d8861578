#pragma once

#include "locks/Lock.h"
#include "scenes/TutorialSentence.h"

/// The lock of the tutorial's box. It opens only after its own instruction panel has been shown.
struct TutorialInput : SymbolLockView<TutorialInput> {
  static constexpr auto LAYER_NAME = "TutorialInput.csb";
  static constexpr Wheels WHEELS{.symbols = 4};
  static constexpr std::array DEFAULT_BAR_LIST{0, 0, 0, 0};
  static constexpr std::array CORRECT_BAR_LIST{4, 1, 3, 1};
  static constexpr LockRules RULES{.solved = ConditionType::TutorialBoxSolved,
                                   .letterbox = "TutorialInput",
                                   .prerequisite = [] { return TutorialSentence::count == TutorialSentence::OpenLock; },
                                   .inputKeptUntil = KeptUntil::Exit};

  void init() override {
    showLayer();
    WheelLock::init();
  }

  void showLayer() {
    if (TutorialSentence::count != TutorialSentence::TurnAround) return;
    // An answer left from earlier would open the lock behind the panel.
    if (showsAnswer()) currentBarList.reset();
    TutorialSentence::show(SentenceType::TutorialLock);
  }
};
