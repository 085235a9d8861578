#pragma once

#include "core/Kept.h"

/// The gate to the memo pad.
class MemoManager {
 public:
  /// Screens clear it while the pad must not open.
  static inline Kept<bool> canShowMemo{false, KeptUntil::Exit};
};
