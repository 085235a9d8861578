#pragma once

#include "overlays/Overlay.h"

/// An overlay that dims the game to explain something. Play begins, with the bars and the memo pad, when it is gone.
class GuideLayer : public Overlay {
 public:
  ~GuideLayer() override;

 protected:
  /// The child of a card that holds its Japanese caption.
  static constexpr auto JAPANESE_CAPTION = "label_Image";

  GuideLayer(const std::string& layoutName, const char* firstCard);

  void fadeAway(float seconds);
};
