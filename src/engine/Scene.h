#pragma once

#include "engine/Node.h"
#include "engine/Physics.h"

namespace engine {

/// The root of everything on screen, with the physics world of its nodes.
class Scene : public Node {
 public:
  PhysicsWorld& physics() { return world; }

 private:
  PhysicsWorld world;
};

}  // namespace engine
