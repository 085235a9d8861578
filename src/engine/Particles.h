#pragma once

#include <optional>

#include "engine/Node.h"

namespace engine {

class Fields;

/// A particle system, which emits from its origin as soon as it is in a scene. docs/layout-format.md lists its keys.
class Particles : public Node {
 public:
  static Ptr<Particles> create(const std::string& definitionFile);
  explicit Particles(const Fields& definition);

  /// Emits no more; the live particles finish.
  void stop() { emitting = false; }
  /// Drops the live particles and starts over.
  void restart();
  void restartOrStop(bool shouldEmit) { shouldEmit ? restart() : stop(); }
  bool isEmitting() const { return emitting; }
  void setAdditive(bool on) { additive = on; }

 protected:
  void update(float seconds) override;
  void draw(DrawList& list, const Placement& placed) const override;

 private:
  /// A value that each particle draws for itself.
  struct Spread {
    Spread(const Fields& definition, const std::string& key, float fallback = 0);
    float pick() const;

    float mean;
    float variance;
  };

  struct Particle {
    Vec2 start;
    Vec2 velocity;
    float life = 0;
    float startSize = 0;
    float endSize = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
  };

  void advance(float seconds);
  void emit();

  std::optional<Picture> picture;
  /// The picture's shape, with its longer side 1, about its centre.
  Rect shape;
  bool additive;
  float rate;
  int burst;
  float duration;
  float warmUp;
  float fadeIn;
  Vec2 gravity;
  Color startColor;
  Color endColor;
  Spread life, offsetX, offsetY, angle, speed, startSize, endSize, startRotation, spin;

  std::vector<Particle> live;
  bool emitting = true;
  float elapsed = 0;
  /// Particles that are due but not yet emitted.
  float owed = 0;
};

}  // namespace engine
