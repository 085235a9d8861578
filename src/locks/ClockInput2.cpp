/*
 * Lets the player drag two clock hands, snaps each to a multiple of 30 degrees on release and
 * rings once both stand on the answer. The kept angles change only on release, and Lock's update
 * compares them.
 */
#include "locks/ClockInput2.h"

#include <cmath>
#include <numbers>

#include "core/Constants.h"

namespace {

/// Clockwise from twelve, from 0 up to 360.
float degreesOf(Vec2 direction) {
  // Passing x before y puts zero at twelve and turns clockwise: {1, 0} gives 90.
  const float degrees = std::atan2(direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
  return degrees < 0 ? degrees + 360 : degrees;
}

int nearestMark(float degrees) {
  constexpr int MARK = 30;
  // Adding half a mark before the integer division rounds: 100 gives 115 / 30 = 3, so 90, while
  // 106 gives 120.
  return (static_cast<int>(degrees) + MARK / 2) / MARK * MARK;
}

}  // namespace

void ClockInput2::init() {
  using namespace ObjectConstants::ObjectName;
  Lock::init();
  setupNeedle(node(SHORT), currentShortNeedleAngle, CORRECT_SHORT_ANGLE);
  setupNeedle(node(LONG), currentLongNeedleAngle, CORRECT_LONG_ANGLE);
}

void ClockInput2::setupNeedle(Node& needle, Kept<int>& angle, int correctAngle) {
  const bool isSet = isDone(rules.solved);
  needle.setRotation(static_cast<float>(isSet ? correctAngle : *angle)).setTouchEnabled(!isSet);
  needle.onTouch([this, &needle, &angle](TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
      inputIdleTime = -100;  // The clock does not ring while a hand is held.
    } else if (phase == TouchPhase::Moved) {
      needle.setRotation(degreesOf(touch.location - ROOM_ORIGIN - needle.position()));
    } else {
      angle = nearestMark(needle.rotation());
      needle.setRotation(static_cast<float>(*angle));
      playEffect(fileName::CLOCK);
      // Starts the settle time, after which the lock may open.
      inputIdleTime = 0;
    }
  });
}

bool ClockInput2::showsAnswer() const {
  return currentLongNeedleAngle == CORRECT_LONG_ANGLE && currentShortNeedleAngle == CORRECT_SHORT_ANGLE;
}

void ClockInput2::closeSolved() {
  constexpr int RINGS = 10;
  complete(rules.solved);
  blockTouches(rules.blockSeconds);
  hideButtons(rules.blockSeconds);
  // Rings from 0.25 to 2.5 seconds. The shaking lasts 10 × 0.2 = 2 seconds, and each pair of moves
  // ends where it began.
  for (int ring = 1; ring <= RINGS; ++ring) playEffectAfter(0.25f * static_cast<float>(ring), fileName::BELL, 0.6f);
  layout().run(repeat(RINGS, moveBy(0.1f, {-5, 0}), moveBy(0.1f, {5, 0})));
  after(2, [this] {
    behindCurtain([] {
      goBack(2);
      playEffect(fileName::DOWN_MAN, 1.5f);
    });
  });
}
