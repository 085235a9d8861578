#include "rooms/shared/GuardedRoom.h"

std::optional<LockOn> Guard::doorLock() const {
  if (story && !isDone(story->solved)) return story;
  if (bonus && isBonusStage() && !isDone(bonus->solved)) return bonus;
  return std::nullopt;
}

std::optional<LockOn> Guard::lidLock() const {
  const auto& current = bonus && isBonusStage() ? bonus : story;
  return current && !isDone(current->opened()) ? current : std::nullopt;
}

bool Guard::takeHandBack() const {
  if (!(story && story->isPending()) && !(bonus && bonus->isPending())) return false;
  if (story) complete(story->opened());
  if (bonus && isBonusStage()) complete(bonus->opened());
  if (extraBlockSeconds > 0) blockTouches(extraBlockSeconds);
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

void GuardedRoom::unlockOr(const std::optional<LockOn>& lock, const Callback& opening) const {
  if (lock) {
    showNextLayer(lock->create());
  } else {
    opening();
  }
}
