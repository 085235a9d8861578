#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

/// A recipe for changing a node over time. It is a plain value: copy it, or run it on several nodes.
/// Any callable without arguments is an action that takes no time.
class Action {
 public:
  /// One performance of an action: brings its node to the state it has `elapsed` seconds in. Time only moves forward,
  /// and the last call passes the duration exactly. `stopped` turns true when a callback cancels the performance.
  using Performance = std::function<void(double elapsed, const bool& stopped)>;

  Action(double duration, std::function<Performance(Node&)> start) : length(duration), starter(std::move(start)) {}
  template <std::invocable Callback>
  Action(Callback callback) : Action(call(std::move(callback))) {}  // NOLINT(google-explicit-constructor)

  double duration() const { return length; }
  Performance start(Node& node) const { return starter(node); }
  /// Whether it is over after this long. Sums of float seconds are never quite on the step.
  bool isOverAt(double elapsed) const { return elapsed + 1e-4 >= length; }

  // Easing with rate r: in is t^r, out is t^(1/r), in-out is the two mirrored halves of t^r.
  Action easeIn(float rate = 2) const;
  Action easeOut(float rate = 2) const;
  Action easeInOut(float rate = 2) const;

 private:
  static Action call(std::function<void()> callback);
  Action warped(std::function<double(double)> curve) const;

  double length;
  std::function<Performance(Node&)> starter;
};

/// The vocabulary of `Node::run`. The "to" actions and the fades read their start value when they begin; the "by"
/// actions add to wherever the node is, so several of them sum.
namespace actions {

Action delay(float seconds);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Clockwise degrees, taken literally: from 0 to 720 spins twice.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action appear();
Action disappear();
Action removeSelf();

Action sequenceOf(std::vector<Action> steps);
Action togetherOf(std::vector<Action> parts);
Action repeatOf(int times, const Action& round);
Action foreverOf(const Action& round);

/// One after another; time left over in a step is carried into the next.
template <typename... Steps>
Action sequence(Steps... steps) {
  return sequenceOf({Action(std::move(steps))...});
}

/// All at once, for as long as the longest.
template <typename... Parts>
Action together(Parts... parts) {
  return togetherOf({Action(std::move(parts))...});
}

template <typename... Steps>
Action repeat(int times, Steps... steps) {
  return repeatOf(times, sequence(std::move(steps)...));
}

template <typename... Steps>
Action forever(Steps... steps) {
  return foreverOf(sequence(std::move(steps)...));
}

}  // namespace actions
}  // namespace engine
