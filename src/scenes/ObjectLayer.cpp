/*
 * Gives the views on the game scene's stack their common behaviour: loading a layout, turning
 * between facings, taking items, using items on targets, and undoing on departure what a view
 * changed around it. A view is set up by build, which calls init to wire the nodes and then
 * loadLayer to show the progress. Item uses are kept in a list that canMix searches; it stores the
 * callback of the entry it accepts, and mix runs it. GameScene::current may be null, so each use
 * of the scene checks it first.
 */
#include "scenes/ObjectLayer.h"

#include <algorithm>
#include <cstdlib>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/NativeLauncher.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Particles.h"
#include "overlays/BonusListLayer.h"
#include "overlays/ItemListLayer.h"
#include "scenes/FrameLayer.h"
#include "scenes/GameScene.h"

namespace {
// Both the touch block and the fade of a picked-up item last this long, so no other tap comes
// between the pickup and the end of the fade.
constexpr float PICKUP_SECONDS = 0.2f;
/// Longer than it takes to see that the view has changed and to aim at the one beneath.
constexpr float UNCOVERED_SECONDS = 0.5f;
}  // namespace

ObjectLayer::ObjectLayer() : BaseLayer(Color::WHITE.withAlpha(0)) {
  setSize({640, 736});
}

// Runs the actions in the order they were added. The derived part of the view is already destroyed
// here, so an action must not use its members.
ObjectLayer::~ObjectLayer() {
  for (const Callback& action : leaveActions) action();
}

// Calls virtual methods, so it must run after the constructor has finished, as View::create does.
void ObjectLayer::build(const std::string& layerName) {
  GameManager::isTouch = false;
  rootLayout = &add(engine::loadLayout(layerName));
  // "Opening.csb" gives "Opening".
  letterboxName = layerName.substr(0, layerName.find('.'));
  // The front must be added before init adds more facings, because front() reads index 0 and
  // currentDirection starts there. Without a front, the first facing that init adds takes index 0.
  if (Node* first = layout().find(ObjectConstants::ObjectName::FRONT)) points.push_back(first);
  init();
  loadLayer();
  if (isHub()) return;
  show();
  if (!letterboxName.empty()) adjusumentBarSize(letterboxName);
}

void ObjectLayer::show() {
  std::srand(static_cast<unsigned>(engine::device().now()));
}

// With the idle time at -1000, a count in seconds needs 1000 of them to get back to zero. The
// completion is called unchecked, so it must hold a function.
void ObjectLayer::close(const Callback& completion) {
  inputIdleTime = -1000;
  GameManager::isTouch = false;
  completion();
}

void ObjectLayer::showNextLayer(const Ptr<ObjectLayer>& next) const {
  if (GameScene* scene = GameScene::current()) scene->addObjectLayer(next);
}

// Static, so that the touch block set after the removal needs nothing from the view that asked for
// it.
void ObjectLayer::goBack(int count) {
  GameScene* scene = GameScene::current();
  if (scene == nullptr) return;
  scene->removeObjectLayer(count);
  // A view that closes by itself may do so just as the player clicks at it, and that click must not act on the view
  // it uncovers.
  blockTouches(UNCOVERED_SECONDS);
}

void ObjectLayer::behindCurtain(Callback callback, float seconds) const {
  SceneManager::getInstance().fade(tied(std::move(callback)), seconds);
}

void ObjectLayer::showWhen(const Node& parent, std::initializer_list<Visibility> rules) {
  for (const auto& [path, visible] : rules) parent.child(path).setVisible(visible);
}

// Next brings the new facing in from the right, at x = entryX, and both facings slide left by that
// distance; Previous mirrors this.
void ObjectLayer::switchThePoint(Direction direction) {
  const bool isTutorial = !isDone(ConditionType::TutorialDone);
  const float switchDuration = isTutorial ? 0.5f : 1.f;
  const int step = direction == Direction::Next ? 1 : -1;
  const float entryX = static_cast<float>(step) * (isTutorial ? engine::Stage::SIZE.width : TURN_DISTANCE);
  const Action slide = moveBy(switchDuration, {-entryX, 0}).easeInOut();

  // Lasts as long as the slide, so the player cannot start another turn while two facings are
  // moving.
  touchBlock(switchDuration);
  if (GameScene* scene = GameScene::current(); scene && (isBonusStage() || isInGrove())) {
    scene->scrollCherryBlossom(static_cast<float>(step) * TURN_DISTANCE, slide);
  }
  Node& outgoing = currentFacing();
  const int count = static_cast<int>(points.size());
  // Adding count keeps the index from going negative: with three facings, Previous from 0 gives (0
  // - 1 + 3) % 3 = 2.
  currentDirection = (currentDirection + step + count) % count;
  currentFacing().setX(entryX).setVisible(true).run(slide);
  // The outgoing facing has to stay visible until it has slid out. It is left at its new x, since
  // a facing's x is set again when it next enters.
  outgoing.run(slide, [this] {
    for (Node* facing : points) facing->setVisible(facing == &currentFacing());
  });
}

// Warns the player when it answers false, so call it only when an item is really being taken.
bool ObjectLayer::hasRoomForItem() {
  if (ItemManager::getInstance().getCurrentItemCount() < ItemListLayer::SLOT_COUNT) return true;
  FrameLayer::warn(sentence(SentenceType::ItemBarFull));
  return false;
}

void ObjectLayer::setItemEvent(ItemType item, Node& widget) {
  widget.setVisible(!isGot(item));
  setWidgetEvent(widget, [item, &widget] {
    touchBlock(PICKUP_SECONDS);
    if (!hasRoomForItem()) return;
    if (auto* sparkle = dynamic_cast<Particles*>(widget.find("particle"))) sparkle->stop();
    widget.setTouchEnabled(false).run(fadeOut(PICKUP_SECONDS), [item] { addItem(item); });
  });
}

void ObjectLayer::setBonusGameItem(ItemType collectible, Node& widget) {
  widget.setVisible(isBonusStage() && !isGot(collectible));
  setWidgetEvent(widget, [collectible, &widget] {
    GameManager& game = GameManager::getInstance();
    NativeLauncher::vibration();
    game.showParticle(widget.screenBox().center(), "alice.plist", 0.5f, false).setLocalZ(100);
    touchBlock(PICKUP_SECONDS);
    // This must come before input is ignored and the bars are hidden, or a full item bar would
    // leave both in force with no bonus animation to end them.
    if (!hasRoomForItem()) return;
    // The bonus list ends both when its own animation is over.
    game.beginIgnoringInteractionEvents();
    game.hiddenButtons();
    widget.setTouchEnabled(false).run(fadeOut(PICKUP_SECONDS), delay(1), [collectible, &widget] {
      if (GameScene* scene = GameScene::current()) scene->getBonusListLayer().addGinger(collectible);
      widget.stopActions();
    });
  });
}

// The tap handler copies otherwise before acceptDrop moves the details away, so these two steps
// must keep their order.
void ObjectLayer::acceptItem(ItemType item, Node& target, ItemUse details) {
  setWidgetEvent(target, [this, otherwise = details.otherwise] {
    if (!tryMix() && otherwise) otherwise();
  });
  acceptDrop(item, target, std::move(details));
}

// Adds an entry at each call without looking for duplicates, so it belongs in init and not in
// loadLayer, which repeats. The target is kept as a bare pointer and must live as long as the
// view.
void ObjectLayer::acceptDrop(ItemType item, Node& target, ItemUse details) {
  acceptedItems.push_back({item, &target, std::move(details)});
}

// The first matching entry wins, in the order of declaration. The finger is tested last because
// that test also sets flyInOffset. On failure pendingUse keeps its old value, so mix should follow
// only a canMix that answered true.
bool ObjectLayer::canMix() {
  const auto accepted = std::ranges::find_if(acceptedItems, [](const AcceptedItem& entry) {
    return isSelected(entry.item) && (!entry.details.when || entry.details.when()) && isFingerOnTarget(*entry.target);
  });
  if (accepted == acceptedItems.end()) return false;
  pendingUse = accepted->details.use;
  return true;
}

void ObjectLayer::mix() {
  if (pendingUse) pendingUse();
}

bool ObjectLayer::tryMix() {
  if (!canMix()) return false;
  mix();
  return true;
}

// A held item at screen (300, 450) is at (300, 250) in the room. A target at (250, 220) of size
// 100 by 80, unscaled, surrounds it, and its centre (300, 260) gives a flyInOffset of (0, 10). The
// target's own position is taken as a room position, so its parent should sit unshifted and
// unscaled in the room.
bool ObjectLayer::isFingerOnTarget(const Node& target) {
  GameScene* scene = GameScene::current();
  if (scene == nullptr || !scene->getItemListLayer().isHoldingItem) return true;
  const Vec2 finger = fingerOnScreen() - ROOM_ORIGIN;
  const Rect box{target.position(), {target.size().width * target.scaleX(), target.size().height * target.scaleY()}};
  if (!box.surrounds(finger)) return false;
  scene->getItemListLayer().flyInOffset = box.center() - finger;
  return true;
}

// The restoring action captures nothing, as it runs while the view is being destroyed.
void ObjectLayer::hidePetals() {
  GameManager::getInstance().hideCherryBlossom();
  onLeave([] { GameManager::getInstance().showCherryBlossom(); });
}

void ObjectLayer::showRain() {
  GameManager::getInstance().showParticle();
  onLeave([] { GameManager::getInstance().hiddenParticle(); });
}

void ObjectLayer::hideRain() {
  GameManager::getInstance().hiddenParticle();
  onLeave([] { GameManager::getInstance().showParticle(); });
}

// The height left after taking the frame-out off twice must exceed 1.11 * 1024 = 1136.64. With a
// frame-out of 100, the stage must be taller than 1336.64.
bool ObjectLayer::isTallScreen() {
  return NativeLauncher::getFrameOutHeight() < 125 &&
         (engine::Stage::SIZE.height - 2 * NativeLauncher::getFrameOutHeight()) / 1024 > 1.11f;
}

void ObjectLayer::fillBand(Image& band, const std::vector<std::string>& candidates) {
  for (const std::string& candidate : candidates) {
    const std::string path = engine::device().writableDirectory() + "texture/" + candidate;
    if (!engine::fileSystem().exists(path)) continue;
    band.setPicture(path);
    return;
  }
  band.setPicture("white.jpg").setColor(Color::BLACK);
}

void ObjectLayer::adjusumentBarSize(const std::string& name) {
  const auto fill = [&](Node& facing, const char* bandName, const std::string& suffix, float y) {
    auto* band = dynamic_cast<Image*>(facing.find(bandName));
    if (band == nullptr) return;
    const std::vector pictures{name + suffix + ".png", name + suffix + ".jpg"};
    // An empty list makes fillBand paint the band black. Otherwise the png is tried before the
    // jpg, such as "CarpMan 3.png" and then "CarpMan 3.jpg" for a top band.
    fillBand(*band, isTallScreen() || facing.scale() < 1 ? pictures : std::vector<std::string>{});
    // Until the tutorial is done, the bands keep the place and size they have in the layout.
    if (isDone(ConditionType::TutorialDone)) band->setY(y).setSize({512, 125.5f});
  };
  for (Node* facing : points) {
    fill(*facing, "obj_top", " 3", 1024);
    fill(*facing, "object_bottom", " 4", 0);
  }
}
