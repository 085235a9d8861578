#pragma once

#include "rooms/shared/GuardedRoom.h"

/// A cabinet with pairs of sliding doors. A door's tag says which way it slides next: 0 to the right, 1 to the left.
/// So the left door of a pair rests at tag 0 and the right one at tag 1.
class SlidingDoors : public GuardedRoom {
 protected:
  enum class Side { Left, Right };

  static constexpr int SLIDES_RIGHT = 0;
  static constexpr int SLIDES_LEFT = 1;

  explicit SlidingDoors(float slideDistance, float slideSeconds = 0.2f)
      : slideDistance(slideDistance), slideSeconds(slideSeconds) {}

  void fusumaAction(Node& door) const;
  /// A door that slides at every tap.
  void addFreeDoor(std::string_view name);
  /// A door with locks, which is the `side` one of a pair. When it opens by itself, its partner slides back to rest, so
  /// that it does not cover what the player has just won.
  void addGuardedDoor(std::string_view name, Side side, std::string_view partnerName, const Guard& guard);

 private:
  float slideDistance;
  float slideSeconds;
};
