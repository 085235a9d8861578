/*
 * Serves a wing that grows by its scale until it can be hit, within a narrow window of scale and
 * position. While the racket is selected and a finger is down, update() tests for a hit and passes
 * it to returnWing(), which lobs the wing and schedules the next shootWing(), or smashes it and
 * ends in win(). A miss is simply the growth action of a serve running to its end, which calls
 * lose(); a hit prevents that by stopping the wing's actions.
 */
#include "rooms/outdoor/shrine/Tengu.h"

#include <cmath>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/SceneManager.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "rooms/outdoor/shrine/Precinct.h"
#include "rooms/outdoor/shrine/TempleView.h"
#include "rooms/shared/Flight.h"

using enum ItemType;

namespace {

constexpr int RETURNS_TO_WIN = 4;
constexpr Vec2 SERVING_POINT{273.93f, 539};
/// Where a returned wing drifts back to, across the view.
constexpr float RETURN_X = 274;
constexpr float SPIN_DEGREES = 1000;
// The wing's scale stands for its distance.
constexpr float SCALE_AT_TENGU = 0.5f;
constexpr float SCALE_IN_REACH = 2.5f;
constexpr float SCALE_AT_PLAYER = 3;

void setVelocity(const Node& body, Vec2 velocity) {
  SceneManager::getInstance().physics().setVelocity(body, velocity);
}

void showRacketInBar(bool shown) {
  ItemManager::getInstance().setVisible(Racket, shown);
}

void burstStars(Vec2 screenPoint) {
  GameManager::getInstance().showParticle(screenPoint, Constants::Particle::STAR, 0.5f, true);
}

}  // namespace

void Tengu::init() {
  onTap("touch", opens<TempleView>());
  // With the racket used the duel is over, so only the tap to the temple is wired and no serve is
  // scheduled.
  if (isUsed(Racket)) return;
  setupObejct(wing());
  hover(node("tengu"));
  startUpdates();
  after(0.5f, [this] { shootWing(); });
  // The tap on the back button counts as holding the racket, too.
  onLeave([] { showRacketInBar(true); });
}

void Tengu::loadLayer() {
  showGateway(front());
  showWhen({{"touch", isUsed(Racket)}, {"wing", !isUsed(Racket)}});
}

void Tengu::setupObejct(Node& object) const {
  const float radius = object.size().width / 4 * object.scale();
  SceneManager::getInstance().physics().attach(object, {.radius = radius, .flies = true});
}

void Tengu::update(float /*seconds*/) {
  const bool isHeld = isSelected(Racket) && touchPoint;
  layout().child("racket").setVisible(isHeld).setPosition(touchPoint.value_or(Vec2{}));
  showRacketInBar(!isHeld);
  // The order matters: isWingWithinReach() dereferences touchPoint, which isHeld vouches for.
  // wingReturnable stops a second hit while the lobbed wing shrinks back through the window.
  if (isHeld && wingReturnable && isWingWithinReach()) returnWing();
}

void Tengu::shootWing() {
  constexpr float FLIGHT_SECONDS = 3.2f;
  // A draw of 0, 1 or 2 gives a sideways drift of -200, 0 or 200.
  const auto drift = static_cast<float>(200 * (engine::randomBelow(3) - 1));
  wingReturnable = true;
  // The previous lob may still be running, as it lasts longer than the wait for this serve.
  wing().stopActions().setPosition(SERVING_POINT).setScale(SCALE_AT_TENGU);
  SceneManager::getInstance().setGravity({0, -500}, 0.75f);
  setVelocity(wing(), {0, 750});
  playEffect(fileName::KNIFE);
  wing().run(rotateTo(FLIGHT_SECONDS, SPIN_DEGREES));
  wing().run(scaleTo(FLIGHT_SECONDS, SCALE_AT_PLAYER).easeOut(), [this] { lose(); });
  wing().run(moveBy(FLIGHT_SECONDS, {drift, -300}));
}

bool Tengu::isWingWithinReach() const {
  // A point on the screen against one in the room: the racket's head is drawn that much above the finger.
  const Vec2 offset = *touchPoint - wing().position();
  // Growing from 0.5 to 3, the wing comes into reach at 2.5, after four fifths of its growth;
  // easing out stretches the time left for the hit.
  const bool isNear = wing().scale() > SCALE_IN_REACH && wing().scale() < SCALE_AT_PLAYER;
  return isNear && std::abs(offset.x) < 100 && std::abs(offset.y) < 150;
}

void Tengu::returnWing() {
  wingReturnable = false;
  wing().stopActions();
  playEffect(fileName::KNIFE);
  // Returns one to three are lobbed back; the fourth brings the count to 4 and smashes.
  if (++returnCount < RETURNS_TO_WIN) {
    lobWingBack();
  } else {
    smashWing();
  }
}

void Tengu::lobWingBack() {
  setVelocity(wing(), {0, 300});
  // The sideways move is relative, so it is worked out from where the wing was hit: from x = 400
  // it is -126. Height is left to the velocity and gravity.
  wing().run(
      together(moveBy(3, {RETURN_X - wing().x(), 0}), rotateTo(3, SPIN_DEGREES), scaleTo(3, SCALE_AT_TENGU).easeOut()));
  after(2.5f, [this] { shootWing(); });
}

void Tengu::smashWing() {
  ignoreInput(0.5f);
  // Velocity and gravity would otherwise pull the wing off the straight line to the tengu.
  stopWingFlight();
  wing().run(together(scaleTo(0.5f, SCALE_AT_TENGU).easeOut(), moveTo(0.5f, node("tengu").position())),
             [this] { win(); });
}

void Tengu::stopWingFlight() const {
  SceneManager::getInstance().setGravity({0, 0}, 1);
  setVelocity(wing(), {0, 0});
}

void Tengu::lose() {
  after(1, [] { goBack(); });
  burstStars(wing().position() + Vec2{0, 150});
  ignoreInput(1);
  playEffect(fileName::DHUKUSHI);
  stopWingFlight();
  wing().run(moveBy(1, {0, -300}));
}

void Tengu::win() {
  // Another update would show the racket's icon or the racket itself again according to the
  // finger.
  stopUpdates();
  showWhen({{"tengu", false}, {"touch", true}});
  layout().child("racket").setVisible(false);
  wing().run(fadeOut(0.2f));
  burstStars(node("tengu").position() + ROOM_ORIGIN);
  showRacketInBar(true);
  removeItem(Racket);
}
