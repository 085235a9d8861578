#pragma once

#include <optional>
#include <stdexcept>

#include "core/ItemType.h"
#include "core/Prelude.h"
#include "play/HeadlessGame.h"

class ObjectLayer;

struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A finger on the headless game. Like a person, it waits until what it wants to touch can be touched, and throws
/// `PlayError` when that never happens.
class Player {
 public:
  explicit Player(HeadlessGame& game) : game(game) {}

  /// "lid/button" is looked for in the top view's facing, then in its layout; "/menu" anywhere on screen, front first;
  /// "@Carrot" is that item's slot in the bar.
  static Node* find(const std::string& path);
  static ObjectLayer* topView();
  /// The top view's layout name, without its ending.
  static std::string viewName();
  static bool isInputBlocked();

  /// Steps until the condition holds; `describe` says what went wrong if it never does.
  void waitUntil(const std::function<bool()>& condition, const std::function<std::string()>& describe);
  void waitForInput();
  /// A point where a touch reaches the node.
  Vec2 aimAt(const std::string& path);
  /// Whether a touch could reach the node now.
  bool canReach(const std::string& path) const;
  /// The middle of the node, whatever would take a touch there.
  Vec2 centerOf(const std::string& path);

  void press(Vec2 point);
  void moveTo(Vec2 point, float seconds = 0.2f);
  void release();
  void tap(Vec2 point) { hold(point, 0); }
  void tap(const std::string& path) { tap(aimAt(path)); }
  void hold(Vec2 point, float seconds);
  void drag(Vec2 from, Vec2 to, float seconds = 0.2f);

  void back() { tap("/footer/back"); }
  /// Closes the item close-up and every view above the hub.
  void home();
  void face(const std::string& facing);
  void select(const std::string& item);
  /// Opens the item's close-up.
  void inspect(const std::string& item);
  /// Waits for the item close-up, and closes it.
  void closeItem();
  /// Drags the item from the bar onto the node, and waits for the flight.
  void drop(const std::string& item, const std::string& target);
  /// Works the open lock's buttons until they show the code.
  void enter(const std::vector<int>& code);

  HeadlessGame& game;
  float patienceSeconds = 40;

 private:
  std::optional<Vec2> reachablePoint(Node& node) const;

  Vec2 finger;
};
