#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// Offers a new touch to the nodes from front to back until one swallows it, and sends the rest of that touch to the
/// nodes that claimed it, even if they were hidden or disabled meanwhile.
class TouchDispatcher {
 public:
  static Node* swallowerAt(Node& root, Vec2 point);

  void setMultiTouchEnabled(bool on) { multiTouch = on; }
  void begin(Node& root, const Touch& touch);
  void move(const Touch& touch) { deliver(touch, &Node::onTouchMoved); }
  void end(const Touch& touch) { deliver(touch, &Node::onTouchEnded); }
  void forget(const Touch& touch) { claimers.erase(touch.finger); }

 private:
  void deliver(const Touch& touch, void (Node::*hook)(const Touch&));

  std::map<int, std::vector<std::weak_ptr<Node>>> claimers;
  bool multiTouch = false;
};

}  // namespace engine
