/*
 * Makes the wrestler lean by cross-fading his standing picture with one of two leaning ones, so
 * that their opacities hold how far he has gone. Tilt readings and a held finger both set `lean`,
 * and `update` moves the pictures each frame while `state` is Free. Let go, he swings back, after
 * a wait if the lean was complete. The peel is accepted only at a full lean; `canMix` then freezes
 * the bout and `mix` plays the fall.
 */
#include "rooms/outdoor/ring/Ring.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "engine/Stage.h"
#include "scenes/GameScene.h"

using enum ItemType;

namespace {
constexpr float TILT_THRESHOLD = 0.2f;
constexpr float HOLD_SECONDS = 0.1f;
constexpr float OPACITY_PER_SECOND = 500;
constexpr float HANG_SECONDS = 3;
}  // namespace

void Ring::init() {
  setItemEvent(GrillNet, "net");
  acceptItem(BananaPeel, "touch", {.when = [this] { return canBeTripped(); }});
  if (isTablet() && node("net").isVisible()) front().setY(750);
  engine::stage().setAccelerometerEnabled(true);
  onLeave([] {
    NativeLauncher::setMultipleTouchEnabled(false);
    GameManager::getInstance().touchingCount = 0;
  });
  startUpdates();
}

void Ring::loadLayer() {
  standing().setOpaque(!isUsed(BananaPeel));
  NativeLauncher::setMultipleTouchEnabled(!isUsed(BananaPeel));
}

void Ring::onAcceleration(Vec2 acceleration) {
  if (GameManager::getInstance().isItemViewLayer() || std::abs(acceleration.x) <= TILT_THRESHOLD) {
    lean = Lean::None;
    return;
  }
  lean = acceleration.x > 0 ? Lean::Right : Lean::Left;
  if (!std::exchange(*canAcceleration, true)) DataManager::getInstance().saveAcceleration(true);
}

void Ring::touch(Vec2 point) {
  ++GameManager::getInstance().touchingCount;
  const GameScene* scene = GameScene::current();
  const bool isBetweenBars = scene && scene->footer().y() - 150 < point.y && point.y < scene->header().y() - 150;
  // A finger put down during a lean is not a hold, so it can carry the peel without steering him.
  isHolding = lean == Lean::None && isBetweenBars;
}

void Ring::touchEnded(Vec2 /*point*/) {
  if (isHolding) lean = Lean::None;
  isHolding = false;
  --GameManager::getInstance().touchingCount;
}

void Ring::update(float seconds) {
  if (state != State::Free) return;
  // A reading from a level device clears `lean`, so a held finger must set it again before the
  // test below.
  followHold(seconds);
  if (standing().hasActions()) return;
  if (lean != Lean::None) return leanFurther(seconds);
  const bool isOffBalance = leaning(Lean::Left).opacity() > 0 || leaning(Lean::Right).opacity() > 0;
  // A second finger may be bringing the peel.
  if (isOffBalance && GameManager::getInstance().touchingCount <= 1) release();
}

void Ring::followHold(float seconds) {
  holdTime = isHolding && !GameManager::getInstance().isItemViewLayer() ? holdTime + seconds : 0;
  if (holdTime <= HOLD_SECONDS) return;
  const float side = fingerOnScreen().x - engine::Stage::SIZE.width / 2;
  if (side > 0 && leaning(Lean::Left).opacity() == 0) lean = Lean::Right;
  if (side < 0 && leaning(Lean::Right).opacity() == 0) lean = Lean::Left;
}

void Ring::leanFurther(float seconds) {
  const int step = static_cast<int>(seconds * OPACITY_PER_SECOND);
  const int rising = leaning(lean).opacity();
  const int falling = standing().opacity();
  // At 60 frames a second the step is 8. After 31 frames the lean is at 248 and the standing
  // picture at 7, and the next frame snaps them to 255 and 0, the exact values that `fullLean` and
  // `release` test for.
  leaning(lean).setOpacity(rising > 244 ? 255 : std::min(rising + step, 255));
  standing().setOpacity(falling <= 7 ? 0 : std::max(falling - step, 0));
}

void Ring::release() {
  if (standing().opacity() == 0) state = State::Hanging;
  standing().after(state == State::Hanging ? HANG_SECONDS : 0, [this] { swingBack(); });
}

void Ring::swingBack() {
  // Only a lean past about half ends in a stamp. A return from Hanging starts with the standing
  // picture at 0, so the stamp that sets him Free again is sure to come.
  if (standing().opacity() < 128) after(0.5f, [this] { stamp(); });
  standing().run(fadeIn(1));
  for (const Lean side : {Lean::Left, Lean::Right}) leaning(side).run(fadeOut(1));
}

void Ring::stamp() {
  state = State::Free;
  playEffect(fileName::BOMB2, 0.2f);
  front().run(rotateTo(0.175f, 1.5f), rotateTo(0.15f, -1.2f), rotateTo(0.125f, 0.9f), rotateTo(0.1f, -0.6f),
              rotateTo(0.075f, 0.3f), rotateTo(0.05f, 0));
}

Node* Ring::fullLean() const {
  for (const Lean side : {Lean::Left, Lean::Right}) {
    if (leaning(side).opacity() == 255) return &leaning(side);
  }
  return nullptr;
}

bool Ring::canBeTripped() const {
  return fullLean() != nullptr && (state == State::Hanging || (state == State::Free && lean != Lean::None));
}

// A dropped peel takes a moment to land, and the wrestler must not recover meanwhile.
bool Ring::canMix() {
  if (!ObjectLayer::canMix()) return false;
  state = State::Tripped;
  stopActions();
  for (const Lean side : {Lean::Left, Lean::Right}) leaning(side).stopActions();
  standing().stopActions().run(fadeOut(0.2f));
  return true;
}

void Ring::mix() {
  removeItem(BananaPeel);
  holdInput(1);
  playEffectAfter(1.5f, fileName::BOMB2, 0.2f);
  // The peel was accepted at a full lean and `canMix` has kept `update` from changing it since, so
  // `fullLean` is not null.
  fullLean()->child("banana").setVisible(true).run(fadeIn(0), delay(1), [this] {
    behindCurtain([] {
      playEffect(fileName::DOWN_MAN);
      goBack();
    });
  });
}
