#pragma once

#include "overlays/GuideLayer.h"

/// The how-to-play pages that follow the first opening.
class TutorialLayer : public GuideLayer {
 public:
  static Ptr<TutorialLayer> create() { return std::make_shared<TutorialLayer>(); }
  TutorialLayer();

 private:
  void localize();
  void setupSkipButton();
  void turnPage();
  void showNextPage();
  Node& currentPage() const;

  std::size_t pageIndex = 0;
};
