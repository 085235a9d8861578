/*
 * Sets up a cabinet with two guarded doors, and the view of the pot above it, where pieces can be
 * dragged. The doors' behaviour comes from SlidingDoors; the pot keeps no record of where its
 * pieces are left.
 */
#include "rooms/house/kotatsu/Oden.h"

#include <algorithm>

#include "locks/BonusLocks.h"
#include "locks/HouseLocks.h"

using enum ItemType;

void OdenView::init() {
  onTap("touch", opens<OdenLookup>());
  addGuardedDoor("left", Side::Left, "right", {.story = lock<OdenViewLeftInput>()});
  addGuardedDoor("right", Side::Right, "left",
                 {.story = lock<OdenViewRightInput>(), .bonus = lock<OdenViewRightInput2>()});
  if (isTablet()) front().setScale(0.8f).setY(680);
  setItemEvent(BabyBottleLid, "lid");
  setItemEvent(GardenSpanner, "spanner");
  setItemEvent(CabinetCork, "battery");
}

void OdenView::loadLayer() {
  showWhen({
      {"pod", !isBonusStage()},
      {"left/button", isBonusStage()},
      {"right/button", isBonusStage()},
      {"battery", isBonusStage() && !isGot(CabinetCork)},
  });
  // This override hides the base version, so the doors load their own state only through this
  // call.
  SlidingDoors::loadLayer();
}

void OdenLookup::init() {
  constexpr int PIECE_COUNT = 10;
  for (int number = 1; number <= PIECE_COUNT; ++number) {
    Node& piece = node("oden").child(number);
    piece.onTouch([this, &piece](TouchPhase phase, const Touch& finger) { drag(piece, phase, finger.location); });
  }
}

void OdenLookup::loadLayer() {
  showWhen({{"oden", !isBonusStage()}, {"particle", !isBonusStage()}});
}

void OdenLookup::drag(Node& piece, TouchPhase phase, Vec2 finger) {
  constexpr int HELD_Z = 100;
  constexpr int DROPPED_Z = 1;
  constexpr Vec2 LOWEST{180, 570};
  constexpr Vec2 HIGHEST{440, 800};
  if (phase == TouchPhase::Began) {
    // Keeps the piece from jumping to the finger. A piece at (300, 700) gripped at (310, 690) gets
    // the offset (-10, 10); a finger at (500, 690) then asks for x 490, which is clamped to 440.
    dragOffset = piece.position() - finger;
    piece.setLocalZ(HELD_Z);
  } else if (phase == TouchPhase::Moved) {
    const Vec2 wanted = finger + dragOffset;
    piece.setPosition({std::clamp(wanted.x, LOWEST.x, HIGHEST.x), std::clamp(wanted.y, LOWEST.y, HIGHEST.y)});
  } else {
    // Any phase but Began and Moved ends the drag, so a cancelled touch lowers the piece too.
    piece.setLocalZ(DROPPED_Z);
  }
}
