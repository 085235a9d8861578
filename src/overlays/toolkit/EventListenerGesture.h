#pragma once

#include "core/Prelude.h"

/// Tells one finger's taps, long taps and swipes apart, anywhere on the screen, and lets the touches go on.
class EventListenerGesture : public Node {
 public:
  enum class SwipeDirection { Up = 1, Down, Left, Right };

  static Ptr<EventListenerGesture> create() { return std::make_shared<EventListenerGesture>(); }
  EventListenerGesture();
  /// A new listener with the same callbacks and thresholds.
  Ptr<EventListenerGesture> clone() const;

  // Both refuse a value that is not above 0.
  void setLongTapThreshouldSeconds(float seconds);
  void setSwipeThreshouldDistance(float distance);

  /// Gets the finger's last movement, as does `onLongTapEnded`.
  std::function<void(Vec2)> onTap;
  /// Gets the finger's place.
  std::function<void(Vec2)> onLongTapBegan;
  std::function<void(Vec2)> onLongTapEnded;
  std::function<void(SwipeDirection)> onSwipe;

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  enum class State { Idle, Undecided, LongTap, Swipe };

  void follow(Vec2 point);
  void updateInTouch();

  float longTapSeconds = 0.1f;
  float swipeDistance = 10;
  State state = State::Idle;
  int polls = 0;
  Vec2 start;
  Vec2 current;
  Vec2 lastMovement;
};
