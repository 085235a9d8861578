#pragma once

#include "core/Play.h"

/// Shows the "cat" and the bonus lock's "button" on the offering box, in a view that sees the box.
inline void showOfferingBox(const Node& facing) {
  facing.child("cat").setVisible(!isUsed(ItemType::Fan));
  facing.child("button").setVisible(isBonusStage());
}

/// Shows the "tengu" and the offering box behind him, in a view that sees the gate.
inline void showGateway(const Node& facing) {
  facing.child("tengu").setVisible(!isUsed(ItemType::Racket));
  showOfferingBox(facing);
}
