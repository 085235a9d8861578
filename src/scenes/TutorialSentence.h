#pragma once

#include "core/BaseLayer.h"
#include "core/Kept.h"
#include "core/SentenceType.h"

/// One of the tutorial's instruction panels, over the game scene. A tap dismisses it.
class TutorialSentence : public BaseLayer {
 public:
  static constexpr auto LAYER_NAME = "TutorialSentence.csb";

  /// The values of `count`, named for what the player has to do next.
  enum Step { NotStarted, LookCloser, TurnAround, OpenLock, CombineItems, UseScrewdriver };

  /// The tutorial's step: raised by every panel, and by assembling the screwdriver.
  static inline Kept<int> count{NotStarted, KeptUntil::Exit};

  /// Takes the tutorial to its next step, with the panel of this instruction.
  static void show(SentenceType instruction);
  static Ptr<TutorialSentence> create() { return std::make_shared<TutorialSentence>(); }
  TutorialSentence();

  void showLayer(SentenceType instruction);

 private:
  Node& panelOf(SentenceType instruction) const;
  void pointAtControls();
  void dismiss(Node& panel);

  Node& layout;
};
