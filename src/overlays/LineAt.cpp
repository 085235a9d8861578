/*
 * Shows the invitation, which is recorded as shown as soon as it opens, whatever the player does
 * with it. Closing it leads on to the notification setup.
 */
#include "overlays/LineAt.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/NativeLauncher.h"

LineAt::LineAt() : Overlay("LineAt.csb"), panel(layout.child(Constants::FrameLayer::FRAME)) {
  setWidgetEvent(panel.child("close"), [this] { runAnimation(false); });
  setWidgetEvent(panel.child("image"), [] { openLink("FOLLOW_URL"); });
  runAnimation(true);
  DataManager::getInstance().saveLineAt();
}

void LineAt::popIn() {
  blockTouches(0.5f);
  panel.setOpacity(0).run(fadeIn(0.5f).easeInOut());
  panel.setScale(0).run(scaleTo(0.4f, 1.2f).easeInOut(), scaleTo(0.1f, 1).easeInOut());
}

void LineAt::popOut() {
  blockTouches(0.7f);
  // A second tap would start the closing, and with it the notification setup, twice.
  panel.child("close").setTouchEnabled(false);
  panel.run(scaleTo(0.1f, 1.2f).easeInOut(), scaleTo(0.4f, 0).easeInOut());
  // The fade lasts as long as the two scalings together, 0.5 seconds, so the panel has vanished
  // before the setup runs.
  panel.run(fadeOut(0.5f).easeInOut(), NativeLauncher::setupNotification, [this] { removeFromParent(); });
}
