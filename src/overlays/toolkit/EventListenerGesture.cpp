/*
 * Sorts each touch into a tap, a long tap or a swipe with a small state machine. A touch starts as
 * Undecided; a poll that finds it held too long or a move that goes too far settles it, whichever
 * comes first. Lifting the finger while still undecided makes a tap, and any end returns to Idle.
 */
#include "overlays/toolkit/EventListenerGesture.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace {

constexpr float POLL_SECONDS = 0.05f;

template <typename Value>
void notify(const std::function<void(Value)>& callback, Value value) {
  // Callbacks are optional, and calling an empty std::function would throw.
  if (callback) callback(value);
}

}  // namespace

EventListenerGesture::EventListenerGesture() {
  setTouchEnabled(true).setSwallowTouches(false);
}

// Copies the settings but not a touch in progress: the new listener starts out Idle.
Ptr<EventListenerGesture> EventListenerGesture::clone() const {
  auto copy = create();
  copy->onTap = onTap;
  copy->onLongTapBegan = onLongTapBegan;
  copy->onLongTapEnded = onLongTapEnded;
  copy->onSwipe = onSwipe;
  copy->longTapSeconds = longTapSeconds;
  copy->swipeDistance = swipeDistance;
  return copy;
}

void EventListenerGesture::setLongTapThreshouldSeconds(float seconds) {
  if (seconds > 0) {
    longTapSeconds = seconds;
  } else {
    engine::log("setLongTapThreshouldSeconds : EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
  }
}

void EventListenerGesture::setSwipeThreshouldDistance(float distance) {
  if (distance > 0) {
    swipeDistance = distance;
  } else {
    engine::log("setSwipeThreshouldDistance : EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
  }
}

bool EventListenerGesture::onTouchBegan(const Touch& touch) {
  // Refuses a second finger while the first is still being followed.
  if (state != State::Idle) return false;
  state = State::Undecided;
  start = current = touch.location;
  lastMovement = {};
  polls = 0;
  run(forever(delay(POLL_SECONDS), [this] { updateInTouch(); }));
  return true;
}

void EventListenerGesture::updateInTouch() {
  // At the default 0.1 s, two polls make 0.10, which is not above it, so the third poll starts the
  // long tap at about 0.15 s.
  if (state != State::Undecided || static_cast<float>(++polls) * POLL_SECONDS <= longTapSeconds) return;
  state = State::LongTap;
  notify(onLongTapBegan, current);
}

void EventListenerGesture::follow(Vec2 point) {
  // A repeated point is skipped, so lifting the finger where it last was keeps the last real
  // movement instead of zero.
  if (point != current) lastMovement = point - current;
  current = point;
}

void EventListenerGesture::onTouchMoved(const Touch& touch) {
  using enum SwipeDirection;
  follow(touch.location);
  const Vec2 moved = current - start;
  // Fractions are dropped: with the default distance of 10, a move of 10.9 counts as 10 and is no
  // swipe yet, while 11 is.
  const float across = std::trunc(std::abs(moved.x));
  const float along = std::trunc(std::abs(moved.y));
  if (state != State::Undecided || std::max(across, along) <= swipeDistance) return;
  state = State::Swipe;
  const SwipeDirection horizontal = moved.x >= 0 ? Right : Left;
  const SwipeDirection vertical = moved.y >= 0 ? Up : Down;
  // An exact diagonal counts as horizontal.
  notify(onSwipe, across >= along ? horizontal : vertical);
}

void EventListenerGesture::onTouchEnded(const Touch& touch) {
  follow(touch.location);
  stopActions();
  // Reset before the callbacks run, so they find the listener ready for a new touch. A swipe
  // reports nothing here, having been reported when it crossed the distance.
  const State ended = std::exchange(state, State::Idle);
  if (ended == State::Undecided) notify(onTap, lastMovement);
  if (ended == State::LongTap) notify(onLongTapEnded, lastMovement);
}
