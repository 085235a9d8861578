#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Geometry.h"

namespace engine {

class Node;

/// A body centred on its node. Bodies pass through each other; they only report that they touch.
struct Body {
  /// A box of this size, or a circle when `radius` is set.
  Size box{};
  float radius = 0;
  /// Two bodies report a contact when each one's category meets the other's contact mask.
  std::uint32_t category = 0;
  std::uint32_t contactMask = 0;
  /// A body that flies adds its motion to its node's position; any other only follows its node.
  bool flies = false;
};

struct Contact {
  Node& first;
  Node& second;
};

/// The bodies of one scene. A body takes part while its node is in the scene, and goes when the node is destroyed.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  void attach(Node& node, const Body& body);
  /// Units a second.
  void setVelocity(const Node& node, Vec2 velocity);
  /// Units a second squared.
  void setGravity(Vec2 gravity);
  /// Simulated seconds to a second.
  void setSpeed(float factor);
  /// Called once for each contact that begins, after the step.
  void onContactBegin(std::function<void(const Contact&)> handler);
  void step(float seconds);

 private:
  struct Simulation;
  std::unique_ptr<Simulation> simulation;
};

}  // namespace engine
