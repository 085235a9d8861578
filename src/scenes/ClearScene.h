#pragma once

#include "core/Scene.h"

/// Records the clear, prepares the bonus stage and shows the ending picture. Taps lead on to the title.
class ClearScene : public Vorn::Scene {
 public:
  static Ptr<ClearScene> create() { return std::make_shared<ClearScene>(); }
  ClearScene();

 private:
  /// What the next tap on the closing words brings up.
  enum class Next { BonusNotice, ReviewPrompt, Title };

  void settle();
  void showNextLayer();
  static void showBonusNotice();
  /// Answers the tap that asks for the review prompt, which a host need not show, and marks the way to the title.
  void takeABow();
  static void sceneTransition();

  const bool allFound;
  Next next;
  Node& layout;
  Node& picture;
  Image& closingWords;
};
