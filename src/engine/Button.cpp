/*
 * Darkens the picture while a touch holds it. The press begins with a claimed touch, follows the
 * finger off and back on, and ends with the touch.
 */
#include "engine/Button.h"

namespace engine {

Label& Button::title() {
  if (titleLabel == nullptr) titleLabel = &add(std::make_shared<Label>());
  // Fitted on each call, so asking again after a resize refits it.
  return titleLabel->setBox(size());
}

void Button::draw(DrawList& list, const Placement& placed) const {
  constexpr Color PRESSED{190, 180, 180};
  Placement shaded = placed;
  if (pressed) shaded.tint = placed.tint * PRESSED;
  Image::draw(list, shaded);
}

bool Button::onTouchBegan(const Touch& touch) {
  const bool claimed = Image::onTouchBegan(touch);
  pressed = pressed || claimed;
  return claimed;
}

void Button::onTouchMoved(const Touch& touch) {
  pressed = isHitBy(touch.location);
  Image::onTouchMoved(touch);
}

void Button::onTouchEnded(const Touch& touch) {
  pressed = false;
  Image::onTouchEnded(touch);
}

}  // namespace engine
