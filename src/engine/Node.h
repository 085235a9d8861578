#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/DrawList.h"
#include "engine/Geometry.h"

namespace engine {

template <typename T>
using Ptr = std::shared_ptr<T>;

class Node;
struct Task;

struct Touch {
  /// On the screen, in design units.
  Vec2 location;
  int finger = 0;
};

/// `Ended` is a release inside the node, `Cancelled` one outside it.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A visible node with everything that it inherits from its ancestors worked out.
struct Placement {
  Node* node = nullptr;
  Transform toScreen;
  Color tint;
  int globalZ = 0;
};

/// An element of the scene graph: a named rectangle with children, which can run actions and take touches.
/// A parent owns its children. A removed node stays valid until the callback that removed it returns.
class Node : public std::enable_shared_from_this<Node> {
 public:
  using TouchHandler = std::function<void(TouchPhase, const Touch&)>;

  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The tree. Children are drawn by local z, then in the order of adding; those below 0 lie behind their parent.
  template <typename T>
  T& add(Ptr<T> node) {
    T& added = *node;
    adopt(std::move(node));
    return added;
  }
  template <typename T>
  T& add(Ptr<T> node, int localZ) {
    node->setLocalZ(localZ);
    return add(std::move(node));
  }
  /// Also stops the actions and timers of the node and its descendants for good.
  void removeFromParent();
  void removeAllChildren();
  Node* parent() const { return parent_; }
  const std::vector<Ptr<Node>>& children() const { return children_; }
  bool isRunning() const { return running_; }

  /// The first direct child of that name, or with "a/b" a child's child; null when there is none.
  Node* find(std::string_view path) const;
  Node* findByTag(int tag) const;
  /// Like `find`, for a node that must exist: throws `AssetError` with both names when it does not.
  template <typename T = Node>
  T& child(std::string_view path) const {
    auto* found = dynamic_cast<T*>(find(path));
    if (found == nullptr) reportMissing(path);
    return *found;
  }
  /// The child that is named by this number.
  template <typename T = Node>
  T& child(int number) const {
    return child<T>(std::to_string(number));
  }
  /// The names from the outermost named ancestor down, for messages.
  std::string path() const;
  /// A handle that turns empty when the node is destroyed.
  template <typename T>
  static std::weak_ptr<T> weak(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
  }

  const std::string& name() const { return name_; }
  Node& setName(std::string name);
  int tag() const { return tag_; }
  Node& setTag(int tag);
  int localZ() const { return localZ_; }
  /// Also moves the node in front of its siblings of the same z.
  Node& setLocalZ(int z);
  /// Orders drawing and touches across the whole scene; descendants inherit it.
  Node& setGlobalZ(int z);

  // Geometry. The position is where the anchor lies, counted from the parent's lower-left corner.
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  Node& setPosition(Vec2 position);
  Node& setX(float x) { return setPosition({x, position_.y}); }
  Node& setY(float y) { return setPosition({position_.x, y}); }
  Size size() const { return size_; }
  Node& setSize(Size size);
  Vec2 anchor() const { return anchor_; }
  Node& setAnchor(Vec2 anchor);
  float scale() const { return scale_.x; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  Node& setScale(float scale) { return setScale(scale, scale); }
  Node& setScale(float scaleX, float scaleY);
  /// Clockwise degrees.
  float rotation() const { return rotation_; }
  Node& setRotation(float degrees);
  Transform toParent() const;
  Transform toScreen() const;
  /// The upright rectangle around the node, in its parent's coordinates.
  Rect boundingBox() const { return toParent().bounds({{}, size_}); }
  Rect screenBox() const { return toScreen().bounds({{}, size_}); }
  bool containsPoint(Vec2 screenPoint) const;

  // Looks. The getters answer the node's own value, whatever its ancestors do to it.
  bool isVisible() const { return visible_; }
  /// Whether it and all its ancestors are visible.
  bool isShown() const;
  Node& setVisible(bool visible);
  Node& toggleVisible() { return setVisible(!visible_); }
  int opacity() const { return color_.a; }
  Node& setOpacity(int opacity);
  /// Opacity 255 or 0. Unlike a hidden node, a transparent one still takes touches.
  Node& setOpaque(bool opaque) { return setOpacity(opaque ? 255 : 0); }
  Color color() const { return color_.withAlpha(255); }
  /// Leaves the opacity as it is.
  Node& setColor(Color color);
  /// Whether the children take on the node's opacity and colour, as they do unless it is a `ColorLayer`.
  Node& setCascadesOpacity(bool on);
  Node& setCascadesColor(bool on);

  // Time. Nothing runs inside the call that starts it, nor before the node is in a running scene.
  /// Runs the steps one after another.
  template <typename... Steps>
  Node& run(Steps... steps) {
    return start(actions::sequence(std::move(steps)...));
  }
  Node& after(float seconds, std::function<void()> callback);
  /// For a callback that belongs to this node but is run by another that may outlast it, such as the scene's curtain:
  /// the same callback, doing nothing once this node has left the scene or its scene is being faded out.
  std::function<void()> tied(std::function<void()> callback) const;
  /// Spares the timers and the children's actions.
  Node& stopActions();
  bool hasActions() const;
  /// A timer that lasts as long as the node is in the scene.
  Node& every(float seconds, std::function<void()> callback);
  /// Calls `update` in every step.
  void startUpdates();
  void stopUpdates();

  // Touches.
  bool isTouchEnabled() const { return touchEnabled_; }
  Node& setTouchEnabled(bool enabled);
  bool swallowsTouches() const { return swallows_; }
  Node& setSwallowTouches(bool swallows);
  /// Replaces the node's one handler. It does not enable touch.
  Node& onTouch(TouchHandler handler);
  /// A handler for `TouchPhase::Ended` alone.
  Node& onTap(std::function<void()> action);
  /// Whether a touch that begins here is the node's, as long as the node is shown and touch-enabled.
  virtual bool isHitBy(Vec2 screenPoint) const { return containsPoint(screenPoint); }

  /// This node and its descendants that are visible, back to front.
  std::vector<Placement> visibleNodes();
  void drawTree(DrawList& list);

 protected:
  virtual void update(float /*seconds*/) {}
  virtual void draw(DrawList& /*list*/, const Placement& /*placed*/) const {}
  /// Answers whether the node claims the touch; only then do the other two follow.
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onAcceleration(Vec2 /*acceleration*/) {}

 private:
  friend class Stage;
  friend class TouchDispatcher;

  void adopt(Ptr<Node> node);
  void insertByZ(Ptr<Node> node);
  Ptr<Node> detach();
  void enterScene();
  void leaveScene();
  Node& start(Action action);
  void addTask(Task task);
  void stopTasks(const std::function<bool(const Task&)>& which);
  void report(TouchPhase phase, const Touch& touch);
  void collectVisible(std::vector<Placement>& list, const Placement& outer);
  [[noreturn]] void reportMissing(std::string_view childPath) const;

  Node* parent_ = nullptr;
  std::vector<Ptr<Node>> children_;
  std::vector<std::weak_ptr<Task>> tasks_;
  TouchHandler touchHandler_;
  std::string name_;
  int tag_ = -1;
  int localZ_ = 0;
  int globalZ_ = 0;
  Vec2 position_;
  Size size_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Color color_;
  bool visible_ = true;
  bool cascadesOpacity_ = true;
  bool cascadesColor_ = true;
  bool touchEnabled_ = false;
  bool swallows_ = true;
  bool running_ = false;
};

}  // namespace engine
