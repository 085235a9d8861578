#pragma once

#include "overlays/Overlay.h"

/// The scroll that unrolls over a darkened screen to show a score, and offers the game's store page.
class ResultLayer : public Overlay {
 public:
  static constexpr auto LAYER_NAME = "ResultLayer.csb";

  static Ptr<ResultLayer> create() { return std::make_shared<ResultLayer>(); }
  ResultLayer();

  void setScore(const std::string& text);
  /// Rolls the scroll up and removes it.
  void close();

 private:
  void roll(float seconds, float rollerY, float paperScale, Callback then);
  void fadeContents(const Action& fade);
};
