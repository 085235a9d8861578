#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/BaseLayer.h"
#include "core/Play.h"

namespace engine {
struct Contact;
}

/// One view on the game scene's stack: a room, a close-up, a lock or a mini-game, built from one layout.
/// Its children's coordinates are room coordinates: the screen's, less 200 in y.
class ObjectLayer : public BaseLayer {
 public:
  enum class Direction { Next = 1, Previous = 3 };
  /// What the game scene's buttons and sounds need to know about a view.
  enum class Role { CloseUp, GroveHub, HouseHub, Opening, TutorialRoom };

  static constexpr Vec2 ROOM_ORIGIN{0, 200};
  /// How far a hub's facings slide in a turn.
  static constexpr float TURN_DISTANCE = 1199;

  ObjectLayer();
  ~ObjectLayer() override;

  /// Loads the layout, then runs `init` and `loadLayer`. `View::create` calls it.
  void build(const std::string& layerName);
  /// Shows the progress. It runs again whenever the view above is closed, so it must be safe to repeat.
  virtual void loadLayer() {}
  /// Whether the selected item can be used where the finger is. By default, as `acceptItem` declared.
  virtual bool canMix();
  /// Uses the item that `canMix` accepted.
  virtual void mix();
  virtual void close(const Callback& completion);
  void switchThePoint(Direction direction);
  int getCurrentDirection() const { return currentDirection; }

  void touch(Vec2 point) override { touchPosition = point - ROOM_ORIGIN; }
  void touchMoved(Vec2 point) override { touchPosition = point - ROOM_ORIGIN; }
  void touchEnded(Vec2 point) override { touchPosition = point - ROOM_ORIGIN; }

  virtual Role role() const { return Role::CloseUp; }
  bool isHub() const { return role() == Role::GroveHub || role() == Role::HouseHub; }
  /// Whether the back button passes over this view when it leads from the view above it to the hub.
  virtual bool isSkippedGoingBack() const { return false; }
  // For the mini-game host.
  virtual bool canShowHint() { return false; }
  virtual void incentive() {}
  /// False for a game that is played by swipes, which would pull the memo pad in.
  virtual bool allowsMemoPad() const { return true; }
  virtual void onContactBegin(const engine::Contact& /*contact*/) {}

  Node& layout() const { return *rootLayout; }
  Node& front() const { return *points.at(0); }
  Node& currentFacing() const { return *points.at(currentDirection); }
  /// A child of the front facing, by name, number or path ("lid/button").
  template <typename T = Image>
  T& node(std::string_view path) const {
    return front().child<T>(path);
  }
  template <typename T = Image>
  T& node(int number) const {
    return front().child<T>(number);
  }

  void showNextLayer(const Ptr<ObjectLayer>& next) const;
  /// A callback that opens a new view of this class.
  template <typename Next>
  Callback opens() const {
    return [this] { showNextLayer(Next::create()); };
  }

 protected:
  /// The details of an item use, all optional.
  struct ItemUse {
    /// A further condition for accepting the item.
    std::function<bool()> when;
    /// What the item does, for a view that takes several and so does not override `mix`.
    Callback use;
    /// What a tap on the target does when no item is used by it.
    Callback otherwise;
  };

  struct Visibility {
    const char* path;
    bool visible;
  };

  /// Wires the layout's nodes, once.
  virtual void init() {}

  using Node::onTap;
  void onTap(std::string_view path, Callback action) const { setWidgetEvent(node<Node>(path), std::move(action)); }
  static void showWhen(const Node& parent, std::initializer_list<Visibility> rules);
  void showWhen(std::initializer_list<Visibility> rules) const { showWhen(front(), rules); }

  /// Makes the node an item to pick up, visible until it is.
  void setItemEvent(ItemType item, Node& widget);
  void setItemEvent(ItemType item, std::string_view path) { setItemEvent(item, node<Node>(path)); }
  /// Makes the node one of the seven collectibles, visible in the bonus stage until it is found.
  void setBonusGameItem(ItemType collectible, Node& widget);
  void setBonusGameItem(ItemType collectible, std::string_view path) {
    setBonusGameItem(collectible, node<Node>(path));
  }

  /// Lets the item be dropped on the target, or selected and the target tapped.
  void acceptItem(ItemType item, Node& target, ItemUse details = {});
  void acceptItem(ItemType item, std::string_view target, ItemUse details = {}) {
    acceptItem(item, node<Node>(target), std::move(details));
  }
  /// Like `acceptItem`, but leaves the target's taps alone.
  void acceptDrop(ItemType item, Node& target, ItemUse details = {});
  /// `mix` if `canMix`; answers whether it did.
  bool tryMix();
  /// True for any plain tap. The target's position counts as its lower-left corner.
  static bool isFingerOnTarget(const Node& target);

  /// Takes the top `count` views off the stack, as a view does when it closes itself. The view beneath then takes no
  /// touch for a moment.
  static void goBack(int count = 1);
  /// `SceneManager::fade`: the curtain falls, stays and lifts for `seconds` each, and the callback runs while the
  /// screen is black, unless this view has gone by then.
  void behindCurtain(Callback callback, float seconds = 1) const;
  static void touchBlock(float seconds) { blockTouches(seconds); }
  void addFacing(std::string_view name) { points.push_back(&layout().child(name)); }
  /// Runs when the view is destroyed.
  void onLeave(Callback action) { leaveActions.push_back(std::move(action)); }
  /// For a view that shows no sky: no petals fall while it exists.
  void hidePetals();
  /// For a view in the garden: the rain falls in front of it while it exists.
  void showRain();
  /// For a sheltered view opened from the garden: no rain falls in front of it while it exists.
  void hideRain();

  /// Fills the letterbox bands of every facing with the pictures of this name.
  void adjusumentBarSize(const std::string& name);
  /// Shows a downloaded picture in a band above or below a facing, or else black.
  static void fillBand(Image& band, const std::vector<std::string>& candidates);
  static bool isTallScreen();

  /// The facings in turning order. The layout's "front" is the first.
  std::vector<Node*> points;
  /// Names the downloaded pictures for the letterbox bands: the layout's name, unless `init` changes or clears it.
  std::string letterboxName;
  /// The last touch, in room coordinates.
  Vec2 touchPosition;
  /// Seconds since a lock's last press.
  float inputIdleTime = 0;
  bool isBusy = false;

 private:
  struct AcceptedItem {
    ItemType item;
    Node* target;
    ItemUse details;
  };

  void show();
  static bool hasRoomForItem();

  Node* rootLayout = nullptr;
  int currentDirection = 0;
  std::vector<AcceptedItem> acceptedItems;
  Callback pendingUse;
  std::vector<Callback> leaveActions;
};

/// Gives a view its `create()`. `Self` names its layout in `LAYER_NAME`.
template <typename Self, typename Base = ObjectLayer>
class View : public Base {
 public:
  using Base::Base;

  template <typename... Arguments>
  static Ptr<Self> create(Arguments... arguments) {
    auto view = std::make_shared<Self>(std::move(arguments)...);
    view->build(Self::LAYER_NAME);
    return view;
  }
};
