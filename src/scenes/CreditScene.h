#pragma once

#include "core/Scene.h"

/// The credits. After three seconds, a tap returns to the title.
class CreditScene : public Vorn::Scene {
 public:
  static Ptr<CreditScene> create() { return std::make_shared<CreditScene>(); }
  CreditScene();
};
