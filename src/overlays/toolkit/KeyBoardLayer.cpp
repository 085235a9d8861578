/*
 * Collects typed digits in a string no longer than the passcode. The constructor wires the buttons
 * once; show and close then slide the panel between a height of 0 and its own height. What was
 * typed outlives a close unless a full entry is wrong, so it can still be read afterwards.
 */
#include "overlays/toolkit/KeyBoardLayer.h"

#include "core/Constants.h"
#include "core/NativeLauncher.h"

namespace Names = ObjectConstants::ObjectName;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;

}  // namespace

KeyBoardLayer::KeyBoardLayer() : Overlay(LAYER_NAME), panel(layout.child(Names::KEY)) {
  // The foot of the frame lies below the screen, and would take the lower keys with it.
  layout.setY(NativeLauncher::getFrameOutHeight());
  setWidgetEvent(layout.child(Names::CLOSE), [this] { close(); });
  setupButton(panel.child(Names::OK), [this] { close(); });
  setupButton(panel.child(Names::BACK), [this] {
    if (!digits.empty()) digits.pop_back();
  });
  for (int digit = 0; digit <= 9; ++digit) {
    setupButton(panel.child(digit), [this, digit] {
      if (digits.size() < PASSCODE.size()) digits += std::to_string(digit);
    });
  }
}

void KeyBoardLayer::setupButton(Node& button, Callback action) {
  button.onTouch([&shade = button.child(Names::BLACK), action = std::move(action)](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) {
      playEffect(fileName::VANITY_BTN, 0.5f);
      shade.run(fadeTo(0.1f, 51));
    } else if (phase != TouchPhase::Moved) {
      shade.stopActions().setOpacity(0);
      // A touch that ends in another way clears the shade but does nothing more.
      if (phase == TouchPhase::Ended) action();
    }
  });
}

Action KeyBoardLayer::slideTo(float y) const {
  return moveTo(SLIDE_SECONDS, {size().width / 2, y});
}

void KeyBoardLayer::show() {
  ignoreInput(SLIDE_SECONDS);
  // Stopping first drops a slide-out still under way, whose last step would hide the layer just
  // shown.
  panel.stopActions().run(slideTo(panel.size().height));
  setVisible(true);
}

void KeyBoardLayer::close() {
  // An incomplete entry stays, and typing can go on from it.
  if (digits.size() == PASSCODE.size() && digits != PASSCODE) after(1, [this] { digits.clear(); });
  panel.run(slideTo(0), [this] { setVisible(false); });
}
