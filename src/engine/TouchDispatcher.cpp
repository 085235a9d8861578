/*
 * Routes each finger's touch to the nodes that accepted its start. begin() records them as weak
 * handles under the finger, and deliver() calls them again for later phases.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Node*> listenersFrontToBack(Node& root) {
  std::vector<Node*> listeners;
  for (const Placement& placed : root.visibleNodes()) {
    if (placed.node->isTouchEnabled()) listeners.push_back(placed.node);
  }
  std::ranges::reverse(listeners);
  return listeners;
}

}  // namespace

Node* TouchDispatcher::swallowerAt(Node& root, Vec2 point) {
  for (Node* node : listenersFrontToBack(root)) {
    if (node->swallowsTouches() && node->isHitBy(point)) return node;
  }
  return nullptr;
}

void TouchDispatcher::begin(Node& root, const Touch& touch) {
  // A finger stays registered until forget(), even if no node claimed it, so without multi-touch
  // it keeps other fingers out.
  if (claimers.contains(touch.finger) || (!multiTouch && !claimers.empty())) return;
  auto& claimed = claimers[touch.finger];
  for (Node* node : listenersFrontToBack(root)) {
    if (!node->isRunning() || !node->onTouchBegan(touch)) continue;
    claimed.push_back(node->weak_from_this());
    if (node->swallowsTouches()) break;
  }
}

void TouchDispatcher::deliver(const Touch& touch, void (Node::*hook)(const Touch&)) {
  const auto claimed = claimers.find(touch.finger);
  if (claimed == claimers.end()) return;
  for (const auto& handle : claimed->second) {
    // Locking skips destroyed nodes and keeps a live one alive during its hook.
    if (const auto node = handle.lock(); node && node->isRunning()) (*node.*hook)(touch);
  }
}

}  // namespace engine
