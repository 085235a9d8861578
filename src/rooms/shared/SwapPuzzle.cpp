/*
 * Lets the player drag one image of a row onto another and trades their pictures. init records
 * each image and its home position; a touch then runs from lift through moves to drop, where
 * getReplace decides between replace and cancel. The held pointer is set by lift and cleared by
 * drop, and getReplace, replace, cancel and sendHome all need it to be set.
 */
#include "rooms/shared/SwapPuzzle.h"

#include <cmath>

namespace {
constexpr float LIFTED_SCALE = 1.5f;
constexpr float SETTLE_SECONDS = 0.2f;
/// How far above or below its row an image can be let go and still land.
constexpr float ROW_REACH = 100;
}  // namespace

// The name must begin with a number from 1 up: "1" gives place 0, and std::stoul throws on a name
// without digits.
size_t SwapPuzzle::placeOf(const Node& piece) {
  return std::stoul(piece.name()) - 1;
}

void SwapPuzzle::init() {
  for (int number = 1; number <= std::ssize(bands); ++number) {
    Image& piece = node(number);
    pieces.push_back(&piece);
    homePositions.push_back(piece.position());
    piece.onTouch([this, &piece](TouchPhase phase, const Touch&) { onPieceTouch(piece, phase); });
  }
  solveIfReady();
}

void SwapPuzzle::onPieceTouch(Image& piece, TouchPhase phase) {
  if (phase == TouchPhase::Began) return lift(piece);
  if (held != &piece) return;
  if (phase == TouchPhase::Moved) {
    piece.setPosition(fingerOnScreen() - grip);
  } else {
    drop();
  }
}

void SwapPuzzle::lift(Image& piece) {
  held = &piece;
  // The image grows from its lower-left corner, so it steps back to stay centred.
  const Vec2 growth{piece.size().width / 4, piece.size().height / 4};
  // A width of 200 becomes 300 at scale 1.5, so a step of 200 / 4 = 50 leaves 50 more on either
  // side.
  piece.setScale(LIFTED_SCALE).setLocalZ(100).setPosition(piece.position() - growth);
}

void SwapPuzzle::drop() {
  Image* target = getReplace();
  if (target != nullptr && target != held) {
    replace(*target);
  } else {
    cancel();
  }
  held = nullptr;
}

Image* SwapPuzzle::getReplace() const {
  if (std::abs(homePositions[placeOf(*held)].y - held->y()) > ROW_REACH) return nullptr;
  // The finger chooses the place, not the image's position. Both bounds are exclusive, so a finger
  // exactly on an edge hits nothing.
  const float x = fingerOnScreen().x;
  for (size_t place = 0; place < bands.size(); ++place) {
    if (bands[place].left < x && x < bands[place].right) return pieces[place];
  }
  return nullptr;
}

// The images keep their places and trade pictures: the held one carries the target's picture back home.
void SwapPuzzle::replace(Image& target) {
  playEffectAfter(SETTLE_SECONDS, fileName::VANITY_BTN);
  std::string& atHome = arrangement[placeOf(*held)];
  std::string& atTarget = arrangement[placeOf(target)];
  std::swap(atHome, atTarget);
  held->setPicture(atHome).setScale(1).setPosition(target.position());
  sendHome();
  target.setPicture(atTarget).setScale(LIFTED_SCALE).run(scaleTo(SETTLE_SECONDS, 1));
  solveIfReady();
}

void SwapPuzzle::cancel() {
  held->run(scaleTo(SETTLE_SECONDS, 1));
  sendHome();
}

void SwapPuzzle::sendHome() {
  ignoreInput(SETTLE_SECONDS);
  // The callback takes its own copy of the pointer, because drop clears held before the move has
  // ended.
  held->run(moveTo(SETTLE_SECONDS, homePositions[placeOf(*held)]), [piece = held] { piece->setLocalZ(1); });
}

void SwapPuzzle::solveIfReady() {
  if (isReadyToSolve()) solve();
}

void SwapPuzzle::celebrate(ConditionType solved, float seconds, Callback showReward) {
  blockTouches(seconds);
  hideButtons(seconds);
  playEffectAfter(1, fileName::CORRECT);
  complete(solved);
  for (Image* piece : pieces) piece->setTouchEnabled(false);
  after(2, [this, showReward = std::move(showReward)] { behindCurtain(showReward); });
}
