/*
 * Simulates and draws a particle emitter. Each update ages the live particles, drops the expired
 * ones, then emits those that are due. A particle keeps only its starting values and its age, and
 * draw works out position, size, rotation and colour from them, so no error builds up from step to
 * step.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/Fields.h"
#include "engine/Random.h"

namespace engine {

Particles::Spread::Spread(const Fields& definition, const std::string& key, float fallback)
    : mean(definition.number(key, fallback)), variance(definition.number(key + "Variance")) {}

float Particles::Spread::pick() const {
  // The random factor runs from -1 to 1 in steps of 0.001: with mean 90 and variance 10, a draw of
  // 500 gives 90 + 10 * -0.5 = 85.
  return variance == 0 ? mean : mean + variance * (static_cast<float>(randomBelow(2001)) / 1000 - 1);
}

Ptr<Particles> Particles::create(const std::string& definitionFile) {
  return std::make_shared<Particles>(Fields::fromPropertyList(definitionFile, assets().read(definitionFile)));
}

// endColor and endSize fall back on startColor and startSize, so those members must stay declared
// first.
Particles::Particles(const Fields& definition)
    : picture(assets().picture(definition.text("picture"))),
      additive(definition.flag("additive")),
      rate(definition.number("rate")),
      burst(definition.integer("burst")),
      duration(definition.number("duration", -1)),
      warmUp(definition.number("warmUp")),
      fadeIn(definition.number("fadeIn")),
      gravity{definition.number("gravityX"), definition.number("gravityY")},
      startColor(definition.color("startColor")),
      endColor(definition.color("endColor", startColor)),
      life(definition, "life", 1),
      offsetX(definition, "x"),
      offsetY(definition, "y"),
      angle(definition, "angle", 90),
      speed(definition, "speed"),
      startSize(definition, "startSize", 32),
      endSize(definition, "endSize", startSize.mean),
      startRotation(definition, "rotation"),
      spin(definition, "spin") {
  const Size natural = picture ? Assets::sizeOf(*picture) : Size{1, 1};
  // A 64 by 32 picture becomes 1 by 0.5, so a particle's size is the length of its longer side.
  const float longerSide = std::max(natural.width, natural.height);
  shape.size = {natural.width / longerSide, natural.height / longerSide};
  shape.origin = -shape.size.center();
  startUpdates();
}

void Particles::restart() {
  live.clear();
  emitting = true;
  elapsed = owed = 0;
}

void Particles::update(float seconds) {
  if (emitting && elapsed == 0) {
    // With a burst of 10, a rate of 30 and a step of 1/60 s, owed reaches 10.5: ten particles
    // appear and 0.5 carries over.
    owed = static_cast<float>(burst);
    while (emitting && elapsed < warmUp) advance(seconds);
  }
  advance(seconds);
}

void Particles::advance(float seconds) {
  // Ageing comes before emission, so a new particle is first drawn at age 0, and before the
  // return, so particles still die out after a stop.
  for (Particle& particle : live) particle.age += seconds;
  std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting) return;
  for (owed += rate * seconds; owed >= 1; --owed) emit();
  elapsed += seconds;
  emitting = duration < 0 || elapsed < duration;
}

void Particles::emit() {
  const float heading = toRadians(angle.pick());
  live.push_back({.start = {offsetX.pick(), offsetY.pick()},
                  .velocity = Vec2{std::cos(heading), std::sin(heading)} * speed.pick(),
                  .life = std::max(life.pick(), 0.01f),
                  .startSize = startSize.pick(),
                  .endSize = endSize.pick(),
                  .rotation = startRotation.pick(),
                  .spin = spin.pick()});
}

void Particles::draw(DrawList& list, const Placement& placed) const {
  if (!picture || placed.tint.a == 0) return;
  for (const Particle& particle : live) {
    const float progress = particle.age / particle.life;
    // This is start + velocity * age + gravity * age² / 2.
    const Vec2 center = particle.start + (particle.velocity + gravity * (particle.age / 2)) * particle.age;
    const float side = lerp(particle.startSize, particle.endSize, progress);
    const Transform pose = Transform::of(center, particle.rotation + particle.spin * particle.age, {side, side});
    Color tint = lerp(startColor, endColor, progress) * placed.tint;
    // fadeIn is a fraction of the life, not seconds: 0.25 of a 4 second life is one second. At 0
    // the division is never reached.
    if (progress < fadeIn) tint = lerp(tint.withAlpha(0), tint, progress / fadeIn);
    list.emplace_back(DrawPicture{*picture, placed.toScreen * pose * Transform::onto(shape), tint, additive});
  }
}

}  // namespace engine
