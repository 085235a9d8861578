#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/Node.h"

namespace engine {
namespace {

using Performance = Action::Performance;
constexpr double ENDLESS = std::numeric_limits<double>::infinity();

/// An action made of one change, which `begin` builds for the node and which is then told the progress from 0 to 1.
template <typename Begin>
Action tween(float seconds, Begin begin) {
  return {std::max(seconds, 0.f), [seconds, begin](Node& node) -> Performance {
            return [seconds, change = begin(node)](double elapsed, const bool&) mutable {
              change(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1.f);
            };
          }};
}

/// Takes one property of the node from its value at the start to `goal`.
template <typename Value, typename Getter, typename Setter>
Action tweenTo(float seconds, Value goal, Getter get, Setter set) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = static_cast<Value>(std::invoke(get, node))](float progress) {
      std::invoke(set, node, lerp(from, goal, progress));
    };
  });
}

/// Adds `amount` to one property bit by bit. While nothing else changes the property, it is computed from the start
/// value, so that the end value is exact.
template <typename Value, typename Getter, typename Setter>
Action tweenBy(float seconds, Value amount, Getter get, Setter set) {
  return tween(seconds, [=](Node& node) {
    const Value start = std::invoke(get, node);
    return [=, &node, base = start, last = start](float progress) mutable {
      base = base + (std::invoke(get, node) - last);
      last = base + amount * progress;
      std::invoke(set, node, last);
    };
  });
}

/// Plays `next(0)`, `next(1)` and so on one after another, until it answers null.
Performance inTurn(Node& node, std::function<const Action*(std::size_t)> next) {
  return [&node, next = std::move(next), index = std::size_t{0}, begun = 0.0, current = Performance()](
             double elapsed, const bool& stopped) mutable {
    while (!stopped) {
      const Action* step = next(index);
      if (step == nullptr) return;
      if (!current) current = step->start(node);
      if (!step->isOverAt(elapsed - begun)) return current(std::max(0.0, elapsed - begun), stopped);
      current(step->duration(), stopped);
      current = nullptr;
      begun += step->duration();
      ++index;
    }
  };
}

Action rounds(std::size_t count, double duration, const Action& round) {
  return {duration, [count, round](Node& node) {
            return inTurn(node, [count, round](std::size_t index) { return index < count ? &round : nullptr; });
          }};
}

}  // namespace

Action Action::call(std::function<void()> callback) {
  return tween(0, [callback = std::move(callback)](Node&) { return [callback](float) { callback(); }; });
}

Action Action::warped(std::function<double(double)> curve) const {
  if (length == 0) return *this;
  return {length, [inner = *this, curve = std::move(curve)](Node& node) -> Performance {
            return [curve, length = inner.length, play = inner.start(node)](double elapsed, const bool& stopped) {
              // An eased sequence nears its end early; hold it back so that it ends on time, and once.
              play(elapsed == length ? length : std::min(curve(elapsed / length) * length, length - 2e-4), stopped);
            };
          }};
}

Action Action::easeIn(float rate) const {
  return warped([rate](double t) { return std::pow(t, rate); });
}

Action Action::easeOut(float rate) const {
  return warped([rate](double t) { return std::pow(t, 1 / rate); });
}

Action Action::easeInOut(float rate) const {
  return warped([rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

namespace actions {

Action delay(float seconds) {
  return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Vec2 position) {
  return tween(seconds, [position](Node& node) {
    // As a move-by, it sums with other moves; alone, it lands on the position exactly.
    return [&node, position, from = node.position(), last = node.position(), pushed = Vec2{}](float progress) mutable {
      pushed = pushed + (node.position() - last);
      last = lerp(from, position, progress) + pushed;
      node.setPosition(last);
    };
  });
}

Action moveBy(float seconds, Vec2 offset) {
  return tweenBy(seconds, offset, &Node::position, &Node::setPosition);
}

Action scaleTo(float seconds, float scale) {
  return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
  const auto get = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
  return tweenTo(seconds, Vec2{scaleX, scaleY}, get, [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

Action rotateTo(float seconds, float degrees) {
  return tweenTo(seconds, degrees, &Node::rotation, &Node::setRotation);
}

Action rotateBy(float seconds, float degrees) {
  return tweenBy(seconds, degrees, &Node::rotation, &Node::setRotation);
}

Action fadeTo(float seconds, int opacity) {
  const auto set = [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); };
  return tweenTo(seconds, static_cast<float>(opacity), &Node::opacity, set);
}

Action fadeIn(float seconds) {
  return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
  return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
  return tweenTo(seconds, color, &Node::color, &Node::setColor);
}

Action appear() {
  return tween(0, [](Node& node) { return [&node](float) { node.setVisible(true); }; });
}

Action disappear() {
  return tween(0, [](Node& node) { return [&node](float) { node.setVisible(false); }; });
}

Action removeSelf() {
  return tween(0, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

Action sequenceOf(std::vector<Action> steps) {
  double total = 0;
  for (const Action& step : steps) total += step.duration();
  return {total, [steps = std::make_shared<const std::vector<Action>>(std::move(steps))](Node& node) {
            return inTurn(node,
                          [steps](std::size_t index) { return index < steps->size() ? &(*steps)[index] : nullptr; });
          }};
}

Action togetherOf(std::vector<Action> parts) {
  double longest = 0;
  for (const Action& part : parts) longest = std::max(longest, part.duration());
  return {longest, [parts = std::move(parts)](Node& node) -> Performance {
            std::vector<Performance> playing;
            playing.reserve(parts.size());
            // As a sequence of one, a part that is over is left alone.
            for (const Action& part : parts) playing.push_back(sequenceOf({part}).start(node));
            return [playing](double elapsed, const bool& stopped) {
              for (const Performance& play : playing) play(elapsed, stopped);
            };
          }};
}

Action repeatOf(int times, const Action& round) {
  return rounds(static_cast<std::size_t>(times), times * round.duration(), round);
}

Action foreverOf(const Action& round) {
  // A round that takes no time would never let the step end.
  const Action paced = round.isOverAt(0) ? sequence(round, delay(1.f / 60)) : round;
  return rounds(std::numeric_limits<std::size_t>::max(), ENDLESS, paced);
}

}  // namespace actions
}  // namespace engine
