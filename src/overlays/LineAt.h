#pragma once

#include "overlays/Overlay.h"

/// The title screen's one invitation to follow the developer.
class LineAt : public Overlay {
 public:
  static Ptr<LineAt> create() { return std::make_shared<LineAt>(); }
  LineAt();

 private:
  void popIn();
  void popOut();

  Node& panel;
};
