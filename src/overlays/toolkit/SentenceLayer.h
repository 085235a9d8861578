#pragma once

#include <vector>

#include "overlays/toolkit/PageLayer.h"

/// A message window at the foot of the screen that types its text block by block. Over the first opening, it also
/// turns that opening's panels.
class SentenceLayer : public BaseLayer {
 public:
  static Ptr<SentenceLayer> createWithText(const std::string& text, const std::string& separator) {
    return std::make_shared<SentenceLayer>(text, separator);
  }
  SentenceLayer(const std::string& text, const std::string& separator);

  /// The window's owner calls it for each tap.
  void onTouchBegan();
  void readAgain();
  /// Lets go of the text. The window stays in place.
  void close();

 private:
  using Node::onTouchBegan;

  void setText(const std::string& text, const std::string& separator);
  Button& createButton(Vec2 position);
  void startTyping(float firstDelay);
  void type();
  void awaitTap(float blinkOutSeconds);
  void showNextBlock();
  void runSlideAnimation();
  void finish();
  PageLayer& block() const { return *blocks.at(blockIndex); }

  Button& indicator;
  Button& closeButton;
  Button& readAgainButton;
  /// Carries the blocks, and runs the typing.
  Node& holder;
  std::vector<PageLayer*> blocks;
  std::size_t blockIndex = 0;
};
