#pragma once

#include "core/BaseLayer.h"

/// The scroll that unrolls over a darkened screen to show a score, and offers the game's store page.
class ResultLayer : public BaseLayer {
 public:
  static constexpr auto LAYER_NAME = "ResultLayer.csb";

  static Ptr<ResultLayer> create();
  ResultLayer() : BaseLayer(Color::BLACK.withAlpha(204)) {}

  void setScore(const std::string& text);
  /// Rolls the scroll up and removes it.
  void close();

 private:
  void init();
  void roll(float seconds, float rollerY, float paperScale, Callback then);
  void fadeContents(const Action& fade);

  Node* layout = nullptr;
};
