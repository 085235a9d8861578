#pragma once

#include "engine/Image.h"
#include "engine/Label.h"

namespace engine {

/// An image that takes touches from the start, darkens while it is pressed, and may bear a title.
class Button : public Image {
 public:
  Button() { setTouchEnabled(true); }

  /// A label over the whole button, made on first use.
  Label& title();

 protected:
  void draw(DrawList& list, const Placement& placed) const override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  Label* titleLabel = nullptr;
  bool pressed = false;
};

}  // namespace engine
