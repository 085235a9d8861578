#include "core/BaseLayer.h"

#include "core/GameManager.h"

Ptr<BaseLayer> BaseLayer::createBlocker(Color fill) {
  constexpr int ABOVE_ALL = 1000;
  auto blocker = create(fill);
  blocker->setSize({2000, 2000}).setPosition({-500, -500}).setGlobalZ(ABOVE_ALL).setLocalZ(ABOVE_ALL);
  return blocker;
}

BaseLayer::BaseLayer(Color fill) : ColorLayer(fill) {
  setTouchEnabled(true);
}

void BaseLayer::setWidgetEvent(Node& widget, Callback action) {
  widget.onTap([&widget, action = std::move(action)] {
    // The finger may have stayed down while the widget's view was covered.
    if (!GameManager::isTouch && widget.isShown()) action();
  });
}
