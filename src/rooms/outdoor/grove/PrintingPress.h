#pragma once

#include "rooms/shared/GuardedRoom.h"

/// A press under a locked lid. It prints blank paper into a charm, and in the bonus stage into a bank note.
class PrintingPress : public View<PrintingPress, GuardedRoom> {
 public:
  static constexpr auto LAYER_NAME = "Printer.csb";

  void loadLayer() override;
  void mix() override;

 private:
  void init() override;
};
