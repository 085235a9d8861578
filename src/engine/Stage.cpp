/*
 * Steps, draws and feeds input to the current scene, and swaps scenes directly or through a fade.
 * During a fade, scene is still the outgoing one and the fade holds the next. Removed nodes go
 * through retire and are destroyed only at the end of a step or input call, so code that is still
 * running on them stays valid.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/EditBox.h"
#include "engine/Scene.h"

namespace engine {

float Stage::Fade::progress() const {
  // Half a second is 30 steps, so 15 steps give 0.5. The minimum of one step avoids dividing by
  // zero and lets a fade of 0 seconds end at the next step.
  return std::min(1.f, static_cast<float>(steps) / std::max(1.f, std::round(seconds * STEPS_PER_SECOND)));
}

void Stage::runScene(Ptr<Scene> next) {
  if (auto box = editBox.lock()) box->endEditing();
  if (scene) retire(std::move(scene));
  scene = std::move(next);
  if (scene) scene->enterScene();
}

void Stage::fadeToScene(Ptr<Scene> next, float seconds, Color color) {
  // A fade that is cut short gives up its next scene; the scene on screen stays.
  if (fade) retire(fade->next);
  next->enterScene();
  fade = Fade{std::move(next), seconds, color};
}

bool Stage::isFadingOut(const Node& node) const {
  if (!fade) return false;
  const Node* root = &node;
  while (root->parent() != nullptr) root = root->parent();
  return root == scene.get();
}

void Stage::clear() {
  if (fade) retire(std::exchange(fade, std::nullopt)->next);
  runScene(nullptr);
  destroyRetiredNodes();
  scheduler.dropFinishedTasks();
}

void Stage::step() {
  if (paused || !scene) return;
  scheduler.step();
  scene->physics().step(STEP_SECONDS);
  if (fade) {
    ++fade->steps;
    // The fade is cleared before the scene changes hands, and the comparison is exact because
    // progress is capped at 1.
    if (fade->progress() == 1) runScene(std::exchange(fade, std::nullopt)->next);
  }
  scheduler.dropFinishedTasks();
  destroyRetiredNodes();
}

DrawList Stage::draw() const {
  DrawList list;
  if (!scene) return list;
  Scene& shown = fade && fade->progress() >= 0.5f ? *fade->next : *scene;
  shown.drawTree(list);
  if (auto box = editBox.lock()) box->drawEditor(list);
  if (fade) {
    // The cover rises from 0 to 1 at half time and falls again, so the scenes switch while it is
    // opaque; progress 0.25 gives alpha 127.
    const float cover = 1 - std::abs(2 * fade->progress() - 1);
    list.emplace_back(DrawFill{Transform::onto({{}, SIZE}), fade->color.withAlpha(static_cast<int>(255 * cover))});
  }
  return list;
}

void Stage::touchBegan(const Touch& touch) {
  if (!takesInput()) return;
  if (auto box = editBox.lock()) {
    // While a box is being edited, no new touch reaches the scene, not even the one that ends the
    // editing.
    if (!box->containsPoint(touch.location)) box->endEditing();
  } else {
    touches.begin(*scene, touch);
  }
  destroyRetiredNodes();
}

void Stage::touchMoved(const Touch& touch) {
  if (!takesInput()) return;
  touches.move(touch);
  destroyRetiredNodes();
}

void Stage::touchEnded(const Touch& touch) {
  if (takesInput()) touches.end(touch);
  // Done even when input is refused, so a touch that began before a pause or fade does not linger.
  touches.forget(touch);
  destroyRetiredNodes();
}

void Stage::tilt(Vec2 acceleration) {
  if (!takesInput() || !accelerometerEnabled) return;
  for (const Placement& placed : scene->visibleNodes()) placed.node->onAcceleration(acceleration);
  destroyRetiredNodes();
}

void Stage::typeText(const std::string& text) {
  if (auto box = editBox.lock()) box->type(text);
}

void Stage::composeText(const std::string& text) {
  if (auto box = editBox.lock()) box->compose(text);
}

void Stage::pressKey(EditKey key) {
  const auto box = editBox.lock();
  if (!box) return;
  if (key == EditKey::Backspace) {
    box->eraseLastCharacter();
  } else {
    box->endEditing();
  }
}

Node* Stage::nodeAt(Vec2 point) const {
  return takesInput() ? TouchDispatcher::swallowerAt(*scene, point) : nullptr;
}

void Stage::retire(Ptr<Node> node) {
  node->leaveScene();
  retired.push_back(std::move(node));
}

void Stage::destroyRetiredNodes() {
  // A destructor may remove further nodes.
  while (!retired.empty()) std::exchange(retired, {}).clear();
}

}  // namespace engine
