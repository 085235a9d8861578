#pragma once

#include "scenes/ObjectLayer.h"

/// A lock as its owner sees it.
struct LockOn {
  ConditionType solved;
  Ptr<ObjectLayer> (*create)();

  ConditionType opened() const { return static_cast<ConditionType>(static_cast<int>(solved) + 1); }
  /// Solved, and waiting for its owner to open.
  bool isPending() const { return isDone(solved) && !isDone(opened()); }
};

template <typename LockView>
LockOn lock() {
  return {LockView::RULES.solved, []() -> Ptr<ObjectLayer> { return LockView::create(); }};
}

/// The locks of one door or lid: one for the story, one for the bonus stage, or both.
struct Guard {
  std::optional<LockOn> story;
  std::optional<LockOn> bonus;
  /// Input is blocked from the moment a lock hands back until the opening, or for this long if that is longer.
  float extraBlockSeconds = 0;
  /// Seconds from the moment a lock hands back to the opening.
  float openingDelay = 1;

  /// The lock that a tap on a door leads to: the story's until it is solved, then the bonus stage's.
  std::optional<LockOn> doorLock() const;
  /// The lock that a tap on a lid leads to: only ever that of the current stage.
  std::optional<LockOn> lidLock() const;
  /// If a lock has just been solved, marks it as opened and answers true.
  bool takeHandBack() const;
};

/// A view with doors or lids that open by themselves shortly after their lock hands back.
class GuardedRoom : public ObjectLayer {
 public:
  /// Views that override it call it too.
  void loadLayer() override;

 protected:
  /// Runs `opening` shortly after one of the guard's locks hands back. Guards are checked in the order of these calls.
  void openWhenSolved(const Guard& guard, Callback opening);
  /// Guards the node "touch": a tap on it leads to the current stage's lock until that is solved, and then to
  /// `opening`.
  void guardLid(const Guard& guard, const Callback& opening);
  /// Shows the lock if there is one, and otherwise opens at once.
  void unlockOr(const std::optional<LockOn>& lock, const Callback& opening) const;

 private:
  std::vector<std::pair<Guard, Callback>> openings;
};
