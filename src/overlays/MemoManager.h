#pragma once

#include "core/Kept.h"

/// The gate to the memo pad.
class MemoManager {
 public:
  /// Screens clear it while the pad must not open.
  static inline Kept<bool> canShowMemo{false, KeptUntil::Exit};

  /// Slides the current scene's pad in, if that is allowed. A scene's first request makes its pad.
  static void show();
};
