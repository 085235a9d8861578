#pragma once

#include "rooms/shared/LockedBox.h"

/// The rice cooker, which holds the fan and, in the bonus stage, a corkscrew.
class RiceCooker : public View<RiceCooker, LockedBox> {
 public:
  static constexpr auto LAYER_NAME = "RiceCooker.csb";

  RiceCooker();
};
