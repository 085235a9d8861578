/*
 * Carries a solved lock through to its opening. Each lock has two conditions, solved and opened;
 * when the view loads, a lock with only the first set is marked as opened and its callback
 * scheduled.
 */
#include "rooms/shared/GuardedRoom.h"

#include <algorithm>

std::optional<LockOn> Guard::doorLock() const {
  // An unsolved story lock comes first even in the bonus stage.
  if (story && !isDone(story->solved)) return story;
  if (bonus && isBonusStage() && !isDone(bonus->solved)) return bonus;
  return std::nullopt;
}

std::optional<LockOn> Guard::lidLock() const {
  // Without a bonus lock, the story's serves the bonus stage too.
  const auto& current = bonus && isBonusStage() ? bonus : story;
  return current && !isDone(current->opened()) ? current : std::nullopt;
}

bool Guard::takeHandBack() const {
  if (!(story && story->isPending()) && !(bonus && bonus->isPending())) return false;
  // Once marked, the lock is no longer pending, so loading the view again does not repeat the
  // opening.
  if (story) complete(story->opened());
  if (bonus && isBonusStage()) complete(bonus->opened());
  // The lock's own block is gone if the game was quit just after solving it.
  blockTouches(std::max(openingDelay, extraBlockSeconds));
  return true;
}

void GuardedRoom::loadLayer() {
  for (const auto& [guard, opening] : openings) {
    if (guard.takeHandBack()) after(guard.openingDelay, opening);
  }
}

void GuardedRoom::openWhenSolved(const Guard& guard, Callback opening) {
  openings.emplace_back(guard, std::move(opening));
}

void GuardedRoom::guardLid(const Guard& guard, const Callback& opening) {
  // The lock is looked up at each tap, so the answer follows the progress made since.
  onTap("touch", [this, guard, opening] { unlockOr(guard.lidLock(), opening); });
  openWhenSolved(guard, opening);
}

void GuardedRoom::unlockOr(const std::optional<LockOn>& lock, const Callback& opening) const {
  if (lock) {
    showNextLayer(lock->create());
  } else {
    opening();
  }
}
