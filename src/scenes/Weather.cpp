/*
 * Drives the petals and the rain that a scene's layout holds. A timer on the first layer keeps
 * adding petals to the two layers in turn, and each petal removes itself after its fall, so they
 * don't pile up. The rain is four emitters found by name, shown in two pairs and stopped by a
 * timed chain.
 */
#include "scenes/Weather.h"

#include "core/Play.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Stage.h"

namespace {

// The second argument is a span, not the highest value: (30, 70) starts at 30 and stays below 100.
float randomBetween(int lowest, int count) {
  return static_cast<float>(lowest + engine::randomBelow(count));
}

}  // namespace

Weather::Weather(Node& layout)
    : layout(layout),
      firstLayer(layout.child("frontParticleLayer1")),
      secondLayer(layout.child("frontParticleLayer2")) {
  rain("rain3").setVisible(false);
  if (isInHouse() && !isDone(ConditionType::RainStopped)) return;
  for (const char* name : {"rain", "rain1", "rain2", "rain3"}) rain(name).stop();
}

Particles& Weather::rain(const char* name) const {
  return layout.child<Particles>(name);
}

void Weather::startPetals() {
  const Callback addPetal = [this] { createCherryBlossom(); };
  layout.run(delay(0.1f), repeat(8, addPetal));
  firstLayer.run(forever(delay(0.8f), addPetal));
}

void Weather::createCherryBlossom() {
  constexpr float TOP = engine::Stage::SIZE.height;
  petalToggle = !petalToggle;
  const int percent = engine::randomBelow(100);
  const float scale = randomBetween(30, 70) / 100;
  const float swingSeconds = randomBetween(20, 10) / 10;
  // Larger petals fall faster: scale 0.3 takes 65 seconds and 0.9 takes 35.
  const float fallSeconds = 80 - scale * 50;
  const bool startsAboveScreen = percent <= 34;
  const float y = startsAboveScreen ? TOP + randomBetween(0, 200) : randomBetween(500, 885);
  const float drop = startsAboveScreen ? TOP : TOP - y + randomBetween(0, 300);

  // The start and the picture share one roll, so petals from above the screen, at 34 or less, are
  // always tip1.
  Node& petal =
      (petalToggle ? firstLayer : secondLayer).add(Image::create(percent > 49 ? "tip2@4x.png" : "tip1@4x.png"));
  petal.setPosition({randomBetween(-270, 1199), y}).setScale(scale).setRotation(randomBetween(0, 360)).setOpacity(0);
  petal.run(fadeIn(0.2f));
  // A petal that falls for 65 seconds fades from second 60 to 61, well before its removal at 66.
  petal.run(delay(fallSeconds - 5), fadeOut(1));
  petal.run(forever(scaleTo(swingSeconds, -scale, scale), scaleTo(swingSeconds, scale)));
  petal.run(moveBy(fallSeconds, {0, -drop}), fadeOut(1), removeSelf());
}

void Weather::setPetalsVisible(bool visible) {
  firstLayer.setVisible(visible);
  secondLayer.setVisible(visible);
}

void Weather::swapPetalLayers() {
  const Vec2 first = firstLayer.position();
  firstLayer.setPosition(secondLayer.position());
  secondLayer.setPosition(first);
}

// The layer whose x truncates to 0 counts as the one in view, so a leftover such as 0.4 still
// passes as 0.
void Weather::scrollPetals(float entryX, const Action& slide) {
  (static_cast<int>(firstLayer.x()) == 0 ? secondLayer : firstLayer).setX(entryX);
  firstLayer.run(slide);
  secondLayer.run(slide);
}

void Weather::setRainInFront(bool inFront) {
  for (const char* name : {"rain3", "rain"}) rain(name).setVisible(inFront);
  for (const char* name : {"rain1", "rain2"}) rain(name).setVisible(!inFront);
}

void Weather::stopRain() {
  const auto stop = [this](const char* name) { return [this, name] { rain(name).stop(); }; };
  rain("rain3").stop();
  layout.run(delay(1), stop("rain1"), delay(1), stop("rain"), stop("rain2"));
}
