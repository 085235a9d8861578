#pragma once

#include "rooms/shared/GuardedRoom.h"

/// The first lord's locked suitcase. The flower card inside goes straight to the card table.
class SuitcaseView : public View<SuitcaseView, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "SuitcaseView.csb";

  void loadLayer() override;

 private:
  void init() override;
  void open() const;
  void takeCard() const;
};
