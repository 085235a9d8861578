/*
 * Unrolls a scroll half a second after creation, then fades in the buttons, message and score.
 * Closing fades them out while the scroll rolls up, and then removes the layer. The answer "yes"
 * skips this and removes it at once.
 */
#include "overlays/ResultLayer.h"

#include "engine/Label.h"

ResultLayer::ResultLayer() : Overlay(LAYER_NAME) {
  setOpacity(DIMMED).setTouchEnabled(false);
  playEffect(fileName::CLAP);
  // Covers the whole entrance: 0.5 s wait, 2 s roll, 0.5 s pause and 0.5 s fade make 3.5 s. Change
  // them together.
  ignoreInput(3.5f);
  setText(layout.child<Label>("message"), SentenceType::ScoreHeading);
  setWidgetEvent(layout.child("yes"), [this] {
    removeFromParent();
    openLink("STORE_URL");
    playEffect(fileName::YES_BTN);
  });
  setWidgetEvent(layout.child("no"), [this] {
    playEffect(fileName::NO_BTN);
    close();
  });
  after(0.5f, [this] { roll(2, 406.5f, 1, [this] { fadeContents(fadeIn(0.5f)); }); });
}

void ResultLayer::setScore(const std::string& text) {
  setText(layout.child<Label>("score"), text);
}

void ResultLayer::close() {
  fadeContents(fadeOut(0.2f));
  // The 1 s roll and the 0.5 s pause after it, when the layer is removed.
  ignoreInput(1.5f);
  roll(1, 1002.33f, 0.01f, [this] { removeFromParent(); });
}

void ResultLayer::roll(float seconds, float rollerY, float paperScale, Callback then) {
  layout.child("scroll").run(moveTo(seconds, {320, rollerY}).easeInOut());
  layout.child("paper").run(scaleTo(seconds, 1, paperScale).easeInOut(), delay(0.5f), std::move(then));
}

void ResultLayer::fadeContents(const Action& fade) {
  for (const char* name : {"yes", "no", "message", "score"}) layout.child(name).run(fade);
}
