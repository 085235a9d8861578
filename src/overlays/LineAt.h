#pragma once

#include "overlays/Overlay.h"

/// The title screen's one invitation to follow the developer.
class LineAt : public Overlay {
 public:
  static Ptr<LineAt> create() { return std::make_shared<LineAt>(); }
  LineAt();

  void runAnimation(bool open) { open ? popIn() : popOut(); }

 private:
  void popIn();
  void popOut();

  Node& panel;
};
