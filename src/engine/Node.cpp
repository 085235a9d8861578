/*
 * Keeps the scene tree together with the geometry, looks, tasks and touches of its nodes. Children
 * stay sorted by local z, which lets the drawing walk use them as they stand. Entering and leaving
 * a scene spread from a node to its descendants, and leaving stops their tasks. Tasks are handed
 * to the stage's scheduler, while the node keeps weak handles through which it marks them as
 * stopped. For drawing, transforms and tints are combined on the way down the tree, and the
 * resulting list is then sorted by global z.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Stage.h"

namespace engine {

// Tasks and children may be held elsewhere and outlive the node, so neither may go on pointing to
// it as if it lived.
Node::~Node() {
  stopTasks([](const Task&) { return true; });
  for (const auto& node : children_) node->parent_ = nullptr;
}

// A node has one parent at a time, so it leaves the old one first. It starts running only if this
// node already does.
void Node::adopt(Ptr<Node> node) {
  node->removeFromParent();
  if (running_) node->enterScene();
  insertByZ(std::move(node));
}

void Node::insertByZ(Ptr<Node> node) {
  node->parent_ = this;
  // Searches for the place after the last equal z: a new 0 among 0, 0, 1 becomes the third child.
  const auto place = std::ranges::upper_bound(children_, node->localZ_, {}, &Node::localZ_);
  children_.insert(place, std::move(node));
}

// Needs a parent. The local pointer keeps the node alive, since the parent's list may hold the
// last other reference.
Ptr<Node> Node::detach() {
  Ptr<Node> self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_ = nullptr;
  return self;
}

void Node::removeFromParent() {
  if (parent_ != nullptr) stage().retire(detach());
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

Node& Node::setLocalZ(int z) {
  localZ_ = z;
  // Taken out and put back, because changing z in place would break the sorted order. `detach`
  // clears `parent_`, hence the copy, and unlike `removeFromParent` it does not retire the node,
  // so its tasks go on.
  if (Node* owner = parent_) owner->insertByZ(detach());
  return *this;
}

void Node::enterScene() {
  running_ = true;
  for (const auto& node : children_) node->enterScene();
}

void Node::leaveScene() {
  running_ = false;
  stopTasks([](const Task&) { return true; });
  for (const auto& node : children_) node->leaveScene();
}

// Takes one name per call: "a/b/c" finds "a" here and passes "b/c" on. Only the first child named
// "a" is searched, even if a later one has the rest.
Node* Node::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const auto found = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
  if (found == children_.end()) return nullptr;
  return slash == std::string_view::npos ? found->get() : (*found)->find(path.substr(slash + 1));
}

Node* Node::findByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

std::string Node::path() const {
  const std::string above = parent_ != nullptr ? parent_->path() : "";
  // Unnamed nodes leave no gap: "menu", an unnamed node and "ok" give "menu/ok".
  return above.empty() || name_.empty() ? above + name_ : above + "/" + name_;
}

void Node::reportMissing(std::string_view childPath) const {
  // If the path leads to a node after all, it was the cast in `child` that failed.
  const char* fault = find(childPath) != nullptr ? " has the wrong kind of node \"" : " has no node \"";
  throw AssetError(path() + fault + std::string(childPath) + "\"");
}

Node& Node::setName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::setTag(int tag) {
  tag_ = tag;
  return *this;
}

Node& Node::setGlobalZ(int z) {
  globalZ_ = z;
  return *this;
}

Node& Node::setPosition(Vec2 position) {
  position_ = position;
  return *this;
}

Node& Node::setSize(Size size) {
  size_ = size;
  return *this;
}

Node& Node::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  return *this;
}

Node& Node::setScale(float scaleX, float scaleY) {
  scale_ = {scaleX, scaleY};
  return *this;
}

Node& Node::setRotation(float degrees) {
  rotation_ = degrees;
  return *this;
}

Node& Node::setVisible(bool visible) {
  visible_ = visible;
  return *this;
}

Node& Node::setOpacity(int opacity) {
  // Clamped before it is narrowed to eight bits, where 300 would turn into 44.
  color_ = color_.withAlpha(std::clamp(opacity, 0, 255));
  return *this;
}

Node& Node::setColor(Color color) {
  color_ = color.withAlpha(color_.a);
  return *this;
}

Node& Node::setCascadesOpacity(bool on) {
  cascadesOpacity_ = on;
  return *this;
}

Node& Node::setCascadesColor(bool on) {
  cascadesColor_ = on;
  return *this;
}

Node& Node::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  return *this;
}

Node& Node::setSwallowTouches(bool swallows) {
  swallows_ = swallows;
  return *this;
}

Node& Node::onTouch(TouchHandler handler) {
  touchHandler_ = std::move(handler);
  return *this;
}

Transform Node::toParent() const {
  Transform transform = Transform::of(position_, rotation_, scale_);
  // Moves the origin from the anchor to the lower-left corner. A node of 100 by 50,
  // centre-anchored at (200, 100) with scale 2, gets its corner at (100, 50).
  transform.origin = transform({-anchor_.x * size_.width, -anchor_.y * size_.height});
  return transform;
}

Transform Node::toScreen() const {
  return parent_ != nullptr ? parent_->toScreen() * toParent() : toParent();
}

bool Node::containsPoint(Vec2 screenPoint) const {
  // Tested in the node's own space, so turned nodes are hit exactly. A node scaled to 0 contains
  // no point.
  return Rect{{}, size_}.contains(toScreen().inverse()(screenPoint));
}

bool Node::isShown() const {
  return visible_ && (parent_ == nullptr || parent_->isShown());
}

Node& Node::start(Action action) {
  addTask({this, std::move(action), Task::Kind::Action});
  return *this;
}

Node& Node::after(float seconds, std::function<void()> callback) {
  return run(actions::delay(seconds), std::move(callback));
}

std::function<void()> Node::tied(std::function<void()> callback) const {
  // Captures a weak handle, so a stored callback does not keep the node alive.
  return [owner = weak_from_this(), callback = std::move(callback)] {
    // Held while it runs, in case the callback removes its own node.
    const auto node = owner.lock();
    if (node && node->isRunning() && !stage().isFadingOut(*node)) callback();
  };
}

Node& Node::stopActions() {
  stopTasks([](const Task& task) { return task.kind == Task::Kind::Action; });
  return *this;
}

bool Node::hasActions() const {
  return std::ranges::any_of(tasks_, [](const auto& handle) {
    const auto task = handle.lock();
    // A stopped task may still exist for a while, so a live handle alone proves nothing.
    return task && !task->stopped && task->kind == Task::Kind::Action;
  });
}

Node& Node::every(float seconds, std::function<void()> callback) {
  addTask({this, actions::forever(actions::delay(seconds), std::move(callback)), Task::Kind::Timer});
  return *this;
}

void Node::startUpdates() {
  // Keeps a second call from updating the node twice in each step.
  stopUpdates();
  const auto tick = [this] { update(Stage::STEP_SECONDS); };
  // Counted in whole steps: float seconds would add up to a skipped frame now and then.
  const Action oneStep(1.0 / Stage::STEPS_PER_SECOND, [](Node&) { return [](double, const bool&) {}; });
  addTask({this, actions::forever(oneStep, tick), Task::Kind::Update});
}

void Node::stopUpdates() {
  stopTasks([](const Task& task) { return task.kind == Task::Kind::Update; });
}

void Node::addTask(Task task) {
  auto shared = std::make_shared<Task>(std::move(task));
  // Finished tasks leave empty handles behind; clearing them here keeps the list from growing.
  std::erase_if(tasks_, [](const auto& handle) { return handle.expired(); });
  tasks_.push_back(shared);
  stage().scheduler.add(std::move(shared));
}

void Node::stopTasks(const std::function<bool(const Task&)>& which) {
  for (const auto& handle : tasks_) {
    // Only sets a mark and leaves the list as it is, so a running callback can stop its own task.
    if (const auto task = handle.lock(); task && which(*task)) task->stopped = true;
  }
}

Node& Node::onTap(std::function<void()> action) {
  return onTouch([action = std::move(action)](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended) action();
  });
}

bool Node::onTouchBegan(const Touch& touch) {
  if (!isHitBy(touch.location)) return false;
  report(TouchPhase::Began, touch);
  return true;
}

void Node::onTouchMoved(const Touch& touch) {
  report(TouchPhase::Moved, touch);
}

void Node::onTouchEnded(const Touch& touch) {
  // Only where the finger lifts counts: a touch may wander off the node and come back.
  report(isHitBy(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Node::report(TouchPhase phase, const Touch& touch) {
  // A copy, because the handler may replace itself.
  if (const TouchHandler handler = touchHandler_) handler(phase, touch);
}

std::vector<Placement> Node::visibleNodes() {
  std::vector<Placement> list;
  collectVisible(list, {});
  // Stable, so nodes of equal global z keep the back-to-front order of the tree.
  std::ranges::stable_sort(list, {}, &Placement::globalZ);
  return list;
}

void Node::drawTree(DrawList& list) {
  for (const Placement& placed : visibleNodes()) placed.node->draw(list, placed);
}

void Node::collectVisible(std::vector<Placement>& list, const Placement& outer) {
  // A hidden node hides its whole subtree.
  if (!visible_) return;
  // A global z of 0 means "not set" and takes the ancestor's value.
  const Placement own{this, outer.toScreen * toParent(), outer.tint * color_, globalZ_ != 0 ? globalZ_ : outer.globalZ};
  Placement inherited = own;
  // With a cascade off, the children get what this node inherited, without its own share. Colour
  // and opacity are chosen separately.
  inherited.tint = (cascadesColor_ ? own.tint : outer.tint).withAlpha(cascadesOpacity_ ? own.tint.a : outer.tint.a);
  // Splits the sorted children around their parent: of -1, 0 and 2, the first is drawn behind it
  // and the others in front.
  const auto firstInFront = std::ranges::lower_bound(children_, 0, {}, &Node::localZ_);
  for (auto node = children_.begin(); node != firstInFront; ++node) (*node)->collectVisible(list, inherited);
  list.push_back(own);
  for (auto node = firstInFront; node != children_.end(); ++node) (*node)->collectVisible(list, inherited);
}

}  // namespace engine
