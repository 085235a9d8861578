/*
 * Provides a memo sheet that waits beyond the right edge and slides over the game for drawing and
 * typing. Closing only moves it back and hides it, so strokes and text are still there the next
 * time. Each stroke is a drawing of its own, which lets the tools take back the latest one or all
 * of them.
 */
#include "overlays/MemoLayer.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "scenes/GameScene.h"

namespace Names = ObjectConstants::ObjectName;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
constexpr Color INK{39, 38, 36};

void beginSlide() {
  blockTouches(SLIDE_SECONDS);
  playEffect(fileName::PAPER, 0.7f);
}

}  // namespace

MemoLayer::MemoLayer(const GameScene& scene)
    : Overlay("MemoLayer.csb"),
      sheet(layout.child(Names::BACK)),
      tools(layout.child(Names::OBJ)),
      note(layout.child<Label>(Names::LABEL)),
      editBox(sheet.add(std::make_shared<engine::EditBox>())) {
  setName(NAME).setX(size().width).setVisible(false);
  // Above the node that tells the scene of touches, or a stroke would also drag things in the room.
  setGlobalZ(256);
  setupTools(scene.footer().y());
  createEditBox(scene.header().y() - 100);
  onTouch([this](TouchPhase phase, const Touch& touch) { followPen(phase, touch.location); });
}

void MemoLayer::setupTools(float y) {
  tools.setY(y);
  for (const auto& tool : tools.children()) tool->setScale(isTablet() ? compactScale() : 1);
  Node& pen = tools.child(Names::BLACK);
  setWidgetEvent(pen, [this, &pen] { tools.child(Names::IMAGE).setPosition(pen.position()); });
  // The sheet opens at 191, so the first tap makes it opaque. Later taps alternate between 178 and
  // 255.
  setWidgetEvent(tools.child(Names::WHITE), [this] { sheet.setOpacity(sheet.opacity() == 255 ? 178 : 255); });
  setWidgetEvent(tools.child(Names::BACK), [this] { remove(); });
  setWidgetEvent(tools.child(Names::TRASH), [this] { removeAll(); });
  setWidgetEvent(tools.child(Names::LABEL), [this] { editBox.beginEditing(); });
  setWidgetEvent(tools.child(Names::CLOSE), [this] { close(); });
}

void MemoLayer::createEditBox(float top) {
  editBox.setSize({size().width, 250}).setAnchor({0, 1}).setPosition({0, top});
  // The edit box borrows the note's font size, so the text keeps its size when one takes the place
  // of the other.
  setText(editBox.style(), "").setFontSize(note.fontSize());
  editBox.onEditingBegan = [this] { setEditing(true); };
  editBox.onEditingEnded = [this] { setEditing(false); };
  note.setY(top - 10);
  layout.child(Names::CLOSE).setY(top);
}

void MemoLayer::setEditing(bool editing) {
  // Only a picture: any touch outside the edit box ends the editing.
  layout.child(Names::CLOSE).setVisible(editing).setOpacity(0).run(fadeIn(0.2f));
  // The edit box shows the text during editing, and the note would double it.
  note.setVisible(!editing);
  showNote();
}

// The note has the space down to the tools, at most 936 units, and is only ever shrunk. With 600
// units of room, a text 900 high is scaled to two thirds.
void MemoLayer::showNote() {
  const float room = std::min(936.f, note.y() - tools.boundingBox().top());
  const float height = setText(note, editBox.text()).textSize().height;
  note.setScale(height > room ? room / height : 1);
}

void MemoLayer::show() {
  // A second call would start the slide and the fade again from the beginning.
  if (isVisible()) return;
  beginSlide();
  GameManager::isTouch = true;
  sheet.setOpacity(191);
  layout.setOpacity(0).run(fadeIn(SLIDE_SECONDS).easeInOut());
  setVisible(true).run(moveTo(SLIDE_SECONDS, {}).easeInOut(), [] { GameManager::isTouch = false; });
}

void MemoLayer::close() {
  beginSlide();
  layout.run(fadeOut(SLIDE_SECONDS).easeInOut());
  // Hiding comes after the slide, and has to happen at all because show() does nothing while the
  // layer is visible. The banner stays away if the menu is open.
  run(moveTo(SLIDE_SECONDS, {size().width, 0}).easeInOut(), disappear(), [] {
    if (!GameManager::getInstance().isMenuLayer()) NativeLauncher::showHeaderBanner();
  });
}

// The first move only stores a point, and a segment is drawn from the second on. A touch that ends
// without a segment leaves a dot, so a mere tap still marks the sheet. Forgetting the previous
// point at the start keeps a new stroke from being joined to the last one.
void MemoLayer::followPen(TouchPhase phase, Vec2 point) {
  const float radius = isTablet() ? 2 : 3;
  if (phase == TouchPhase::Began) {
    // Above the sheet rather than in it: see-through segments would show a bead wherever two overlap.
    strokes.push_back(&layout.child("ink").add(std::make_shared<engine::Drawing>()));
    previousPoint.reset();
  } else if (strokes.empty()) {
    return;  // A second finger has taken the stroke back.
  } else if (phase == TouchPhase::Moved) {
    if (previousPoint) strokes.back()->addSegment(*previousPoint, point, radius, INK);
    previousPoint = point;
  } else if (strokes.back()->segmentCount() == 0) {
    strokes.back()->addDot(point, radius, INK);
  }
}

// Takes back the latest stroke, and does nothing when none is left. The drawing and its pointer go
// together, so that the list never names a stroke that has left the sheet.
void MemoLayer::remove() {
  if (strokes.empty()) return;
  strokes.back()->removeFromParent();
  strokes.pop_back();
}

// Clears the typed text as well as the strokes. The button then rests for one second, so a
// repeated tap does not play the sound again.
void MemoLayer::removeAll() {
  editBox.setText("");
  showNote();
  playEffect(fileName::TRASH);
  Node& trash = tools.child(Names::TRASH);
  trash.setTouchEnabled(false).after(1, [&trash] { trash.setTouchEnabled(true); });
  while (!strokes.empty()) remove();
}
