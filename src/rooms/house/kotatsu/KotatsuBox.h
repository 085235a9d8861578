#pragma once

#include "rooms/shared/GuardedRoom.h"

/// The box on the kotatsu, with the chopsticks behind a lock of paw prints.
class KotatsuBox : public View<KotatsuBox, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "KotatsuBox.csb";

 private:
  void init() override;
  void open();
};
