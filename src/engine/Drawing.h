#pragma once

#include "engine/Node.h"

namespace engine {

/// Dots and round-ended lines in the node's own space. One node holds thousands cheaply.
class Drawing : public Node {
 public:
  void addDot(Vec2 center, float radius, Color ink) { addSegment(center, center, radius, ink); }
  void addSegment(Vec2 from, Vec2 to, float radius, Color ink) { segments->push_back({from, to, radius, ink}); }
  std::size_t segmentCount() const { return segments->size(); }

 protected:
  void draw(DrawList& list, const Placement& placed) const override {
    if (!segments->empty()) list.emplace_back(DrawSegments{segments, segments->size(), placed.toScreen, placed.tint});
  }

 private:
  Ptr<std::vector<Segment>> segments = std::make_shared<std::vector<Segment>>();
};

}  // namespace engine
