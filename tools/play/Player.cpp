/*
 * Plays the game as a finger would, through the stage's touch events. A path is turned into a
 * node, the node into a screen point that a touch would really reach, and the point into press,
 * move and release, which step the game as they go. Waiting for something to become true goes
 * through waitUntil, which steps until the condition holds or patience runs out. The higher moves,
 * such as facing, selecting, dropping and entering codes, are built from these, and finger keeps
 * the last touched position between calls.
 */
#include "play/Player.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "locks/Lock.h"
#include "minigames/GameLayer.h"
#include "overlays/ItemListLayer.h"
#include "play/Names.h"
#include "scenes/GameScene.h"

using engine::stage;

namespace {

// A slot's tag is the id of the item in it. Null means that no game scene is running or that the
// item is not in the bar.
Node* findSlot(ItemType item) {
  for (int index = 0; GameScene::current() != nullptr && index < ItemListLayer::SLOT_COUNT; ++index) {
    Node& slot = GameScene::current()->getItemListLayer().slotButton(index);
    if (slot.tag() == static_cast<int>(item)) return &slot;
  }
  return nullptr;
}

/// Prefers a match that is shown.
Node* findOnScreen(const std::string& path) {
  const auto nodes = stage().runningScene()->visibleNodes();
  Node* hidden = nullptr;
  for (auto placed = nodes.rbegin(); placed != nodes.rend(); ++placed) {
    Node* found = placed->node->find(path);
    if (found != nullptr && found->isShown()) return found;
    // Kept as a fallback so that whyUnreachable can tell a hidden node from a missing one.
    if (hidden == nullptr) hidden = found;
  }
  return hidden;
}

bool isWithin(const Node* node, const Node& ancestor) {
  return node != nullptr && (node == &ancestor || isWithin(node->parent(), ancestor));
}

/// A node that takes no touches itself stands for a place, which its parent or the view may be watching.
bool reaches(const Node* taker, const Node& node) {
  // A node that takes touches must get this one itself; a child or cover that takes it counts as a
  // miss.
  if (node.isTouchEnabled()) return taker == &node;
  // Otherwise the touch may go to nobody, to an ancestor or to a descendant, but not to an
  // unrelated node lying on top.
  return taker == nullptr || isWithin(&node, *taker) || isWithin(taker, node);
}

std::string whyUnreachable(const std::string& path) {
  const Node* node = Player::find(path);
  if (node == nullptr) return "there is no \"" + path + "\" in " + Player::viewName();
  if (!node->isShown()) return "\"" + path + "\" is hidden in " + Player::viewName();
  if (Player::isInputBlocked()) return "input stays blocked";
  const Node* taker = stage().nodeAt(node->screenBox().center());
  return "a touch on \"" + path + "\" goes to " + (taker != nullptr ? "\"" + taker->path() + "\"" : "nothing");
}

bool isCloseUpOpen() {
  return GameManager::getInstance().isItemViewLayer();
}

}  // namespace

ObjectLayer* Player::topView() {
  return GameScene::current() != nullptr ? GameScene::current()->getCurrentObjectLayer() : nullptr;
}

std::string Player::viewName() {
  const std::string file = topView() != nullptr ? topView()->layout().name() : "no view";
  return file.substr(0, file.find('.'));
}

Node* Player::find(const std::string& path) {
  if (path.starts_with('@')) return findSlot(itemNamed(path.substr(1)));
  if (path.starts_with('/')) return findOnScreen(path.substr(1));
  const ObjectLayer* view = topView();
  if (view == nullptr) return nullptr;
  // A GameLayer only hosts the view that holds the nodes, so paths are looked up in the hosted
  // one.
  if (const auto* host = dynamic_cast<const GameLayer*>(view)) view = &host->getGameLayer();
  // Only a layout with a "front" node is taken to have facings; the others are searched as a
  // whole.
  Node* inFacing = view->layout().find("front") != nullptr ? view->currentFacing().find(path) : nullptr;
  return inFacing != nullptr ? inFacing : view->layout().find(path);
}

bool Player::isInputBlocked() {
  // Only a blocker reaches beyond the frame.
  return stage().isFading() || stage().nodeAt({-100, 100}) != nullptr;
}

void Player::waitUntil(const std::function<bool()>& condition, const std::function<std::string()>& describe) {
  // The condition is tested before any step, so one that already holds costs no game time.
  for (int steps = 0; !condition(); ++steps) {
    if (static_cast<float>(steps) > patienceSeconds * engine::Stage::STEPS_PER_SECOND) throw PlayError(describe());
    game.step();
  }
}

void Player::waitForInput() {
  waitUntil([] { return !isInputBlocked(); }, [] { return "input stays blocked"; });
}

std::optional<Vec2> Player::reachablePoint(Node& node) const {
  if (!node.isShown() || isInputBlocked()) return std::nullopt;
  // The middle comes first, then points to the sides, 25 in all, so a node that is partly covered
  // or partly off the screen can still be touched.
  for (const float across : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
    for (const float up : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
      const Vec2 point = node.toScreen()({node.size().width * across, node.size().height * up});
      if (game.platform.frame.rect().contains(point) && reaches(stage().nodeAt(point), node)) return point;
    }
  }
  return std::nullopt;
}

bool Player::canReach(const std::string& path) const {
  return find(path) != nullptr && reachablePoint(*find(path));
}

Vec2 Player::aimAt(const std::string& path) {
  std::optional<Vec2> point;
  // The path is resolved anew at each test, because stepping may replace the view and its nodes.
  waitUntil([&] { return find(path) != nullptr && (point = reachablePoint(*find(path))).has_value(); },
            [&] { return whyUnreachable(path); });
  return *point;
}

Vec2 Player::centerOf(const std::string& path) {
  waitUntil([&] { return find(path) != nullptr; }, [&] { return whyUnreachable(path); });
  return find(path)->screenBox().center();
}

void Player::press(Vec2 point) {
  // A window takes no press beside its picture.
  if (!game.platform.frame.rect().contains(point)) {
    throw PlayError("the point " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y)) +
                    " lies off the screen");
  }
  // finger is set here so that moveTo knows where to start and release where to end.
  stage().touchBegan({finger = point});
  game.step();
}

void Player::moveTo(Vec2 point, float seconds) {
  const Vec2 start = finger;
  // At least one move, so even a duration of 0 ends at the point. At 60 steps a second, 0.2
  // seconds would make 12 moves.
  const float steps = std::max(1.f, std::round(seconds * engine::Stage::STEPS_PER_SECOND));
  for (int step = 1; step <= static_cast<int>(steps); ++step) {
    const Vec2 along = engine::lerp(start, point, static_cast<float>(step) / steps);
    stage().touchMoved({finger = game.platform.frame.clamp(along)});
    game.step();
  }
}

void Player::release() {
  stage().touchEnded({finger});
  game.step();
}

void Player::hold(Vec2 point, float seconds) {
  press(point);
  game.wait(seconds);
  release();
}

void Player::drag(Vec2 from, Vec2 to, float seconds) {
  press(from);
  moveTo(to, seconds);
  release();
}

void Player::home() {
  for (waitForInput(); isCloseUpOpen() || topView() == nullptr || !topView()->isHub(); waitForInput()) {
    isCloseUpOpen() ? closeItem() : back();
  }
}

void Player::face(const std::string& facing) {
  constexpr int MOST_FACINGS = 5;
  waitUntil([] { return topView() != nullptr && topView()->isHub(); }, [] { return viewName() + " is not a hub"; });
  for (int turns = 0; topView()->currentFacing().name() != facing; ++turns) {
    if (turns == MOST_FACINGS) throw PlayError(viewName() + " has no facing \"" + facing + "\"");
    tap("/footer/right");
  }
  waitForInput();
}

void Player::select(const std::string& item) {
  const Vec2 slot = aimAt("@" + item);
  // A white slot is already selected, and another tap would open the close-up, as inspect does on
  // purpose.
  if (find("@" + item)->color() != Color::WHITE) tap(slot);
}

void Player::inspect(const std::string& item) {
  select(item);
  tap("@" + item);
  waitForInput();
}

void Player::closeItem() {
  tap("/itemViewLayer/close");
  waitUntil([] { return !isCloseUpOpen(); }, [] { return "the item close-up stays open"; });
}

void Player::drop(const std::string& item, const std::string& target) {
  const Vec2 slot = aimAt("@" + item);
  drag(slot, centerOf(target));
  game.wait(0.7f);
}

void Player::enter(const std::vector<int>& code) {
  constexpr int MOST_VALUES = 10;
  waitUntil([] { return dynamic_cast<CodeLock*>(topView()) != nullptr; }, [] { return viewName() + " is not a lock"; });
  const auto* wheels = dynamic_cast<WheelLock*>(topView());
  if (wheels == nullptr) {
    for (const int button : code) tap(std::to_string(button));
    return;
  }
  if (code.size() != wheels->enteredCode().size()) throw PlayError("the code has the wrong length");
  for (std::size_t index = 0; index < code.size(); ++index) {
    // Wheel nodes are named from 1, so code {4, 7} taps "1" until the first value reads 4 and then
    // "2" until the second reads 7.
    for (int taps = 0; wheels->enteredCode()[index] != code[index]; ++taps) {
      if (taps == MOST_VALUES) throw PlayError("a wheel never shows " + std::to_string(code[index]));
      tap(std::to_string(index + 1));
    }
  }
}
