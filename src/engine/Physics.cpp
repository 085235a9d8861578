/*
 * Detects contacts between scene nodes with Box2D sensors and moves the nodes that fly. The nodes
 * own the positions: each step places the bodies on their nodes, lets Box2D find contacts and
 * apply gravity, then adds the resulting velocities to the flying nodes. Contacts are queued
 * during the Box2D step and handed to the handler afterwards.
 */
#include "engine/Physics.h"

#include <box2d/box2d.h>

#include <map>
#include <utility>

#include "engine/Node.h"

namespace engine {
namespace {

// The solver is tuned for metres, and caps speed at two of them a step.
constexpr float UNITS_PER_METRE = 100;

b2Vec2 toMetres(Vec2 units) {
  return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE};
}

Vec2 toUnits(b2Vec2 metres) {
  return Vec2{metres.x, metres.y} * UNITS_PER_METRE;
}

b2Vec2 centerOf(const Node& node) {
  return toMetres(node.toScreen()(node.size().center()));
}

void addSensor(b2Body& solid, const Body& body) {
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fixture;
  fixture.isSensor = true;
  // Gravity does not pull on a body without mass.
  fixture.density = 1;
  if (body.radius > 0) {
    circle.m_radius = body.radius / UNITS_PER_METRE;
    fixture.shape = &circle;
  } else {
    // A polygon has a skin, which would make it touch early.
    const b2Vec2 half = toMetres(body.box.center());
    box.SetAsBox(half.x - b2_polygonRadius, half.y - b2_polygonRadius);
    fixture.shape = &box;
  }
  solid.CreateFixture(&fixture);
}

}  // namespace

// Registers itself with the world as listener and filter, so its address must not change while the
// world lives.
struct PhysicsWorld::Simulation : b2ContactListener, b2ContactFilter {
  struct Attachment {
    std::weak_ptr<Node> node;
    Body body;
  };

  Simulation() {
    // A body that only follows its node has no velocity and would fall asleep, and Box2D skips
    // contacts between sleeping bodies.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }

  bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
    const Body& one = attachments.at(first->GetBody()).body;
    const Body& other = attachments.at(second->GetBody()).body;
    // Both directions must match: category 1 with mask 2 meets category 2 with mask 1, but not
    // category 2 with mask 0.
    return (one.category & other.contactMask) != 0 && (other.category & one.contactMask) != 0;
  }

  void BeginContact(b2Contact* contact) override {
    // The world is locked during this callback, so the pair is only stored. Its shared pointers
    // keep both nodes alive until it is reported.
    begun.emplace_back(nodeOf(contact->GetFixtureA()->GetBody()), nodeOf(contact->GetFixtureB()->GetBody()));
  }

  Ptr<Node> nodeOf(b2Body* solid) const { return attachments.at(solid).node.lock(); }

  void followNodes() {
    for (b2Body *solid = world.GetBodyList(), *next = nullptr; solid != nullptr; solid = next) {
      // Read before the body may be destroyed below.
      next = solid->GetNext();
      if (const auto node = nodeOf(solid)) {
        // Disabling a body ends its contacts, so a node that comes back while still touching
        // another reports the contact again.
        solid->SetEnabled(node->isRunning());
        solid->SetTransform(centerOf(*node), 0);
      } else {
        world.DestroyBody(solid);
        attachments.erase(solid);
      }
    }
  }

  void moveFlyingNodes(float seconds) {
    for (const auto& [solid, attached] : attachments) {
      if (!attached.body.flies || !solid->IsEnabled()) continue;
      const auto node = attached.node.lock();
      // At 300 units a second, a step of 1/60 s adds 5 units. The lock succeeds because
      // followNodes has just removed the bodies of destroyed nodes.
      node->setPosition(node->position() + toUnits(solid->GetLinearVelocity()) * seconds);
    }
  }

  void reportContacts() {
    for (const auto& [first, second] : std::exchange(begun, {})) {
      // Checked for each pair, since the handler may have taken a node out of the scene during an
      // earlier one.
      if (contactHandler && first->isRunning() && second->isRunning()) contactHandler({*first, *second});
    }
  }

  b2World world{{0, 0}};
  std::map<b2Body*, Attachment> attachments;
  std::vector<std::pair<Ptr<Node>, Ptr<Node>>> begun;
  std::function<void(const Contact&)> contactHandler;
  float speed = 1;
};

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::attach(Node& node, const Body& body) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.gravityScale = body.flies ? 1 : 0;
  definition.position = centerOf(node);
  b2Body* solid = simulation->world.CreateBody(&definition);
  // The node must already be owned by a shared pointer, or the weak pointer is empty and the next
  // step destroys the body. The entry must exist before a step can look up the body's fixture.
  simulation->attachments[solid] = {node.weak_from_this(), body};
  addSensor(*solid, body);
}

void PhysicsWorld::setVelocity(const Node& node, Vec2 velocity) {
  for (const auto& [solid, attached] : simulation->attachments) {
    if (attached.node.lock().get() == &node) solid->SetLinearVelocity(toMetres(velocity));
  }
}

void PhysicsWorld::setGravity(Vec2 gravity) {
  simulation->world.SetGravity(toMetres(gravity));
}

void PhysicsWorld::setSpeed(float factor) {
  simulation->speed = factor;
}

void PhysicsWorld::onContactBegin(std::function<void(const Contact&)> handler) {
  simulation->contactHandler = std::move(handler);
}

void PhysicsWorld::step(float seconds) {
  if (simulation->attachments.empty()) return;
  simulation->followNodes();
  // Sensors cause no collision response, so there is nothing for further iterations to refine.
  simulation->world.Step(seconds * simulation->speed, 1, 1);
  simulation->moveFlyingNodes(seconds * simulation->speed);
  simulation->reportContacts();
}

}  // namespace engine
