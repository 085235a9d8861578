#pragma once

#include "core/Records.h"
#include "overlays/Overlay.h"

/// The card that shows one hint, with its number.
class HintViewLayer : public Overlay {
 public:
  static Ptr<HintViewLayer> create(const Hint& hint) { return std::make_shared<HintViewLayer>(hint); }
  explicit HintViewLayer(const Hint& hint);
  ~HintViewLayer() override;

  void close();
};
