/*
 * Serves each dish by matching pictures: `customerAskingFor` looks for a visible customer whose
 * `fukidashi/image` shows the dish's picture name. `serveSushi` waits until the game is open and
 * takes input, then loops: `nextDish` chooses what to carry, one drag delivers it, and a short
 * pause follows. Everything is read afresh from the nodes in each round, so no state is kept
 * between dishes.
 */
#include "play/Waiter.h"

#include "minigames/GameLayer.h"

namespace {

constexpr float DRAG_SECONDS = 0.25f;
constexpr float LOOK_SECONDS = 0.35f;

const Node* customerAskingFor(const Image& dish) {
  for (const auto& customer : Player::find("people")->children()) {
    const bool asks = customer->child<Image>("fukidashi/image").pictureName() == dish.pictureName();
    if (customer->isVisible() && asks) return customer.get();
  }
  return nullptr;
}

/// Tea comes first, because its drinker takes no sushi meanwhile; then the plate nearest to the end of a belt.
const Image* nextDish(const Node& game) {
  const auto* cup = dynamic_cast<Image*>(Player::find("yunomi"));
  if (customerAskingFor(*cup) != nullptr) return cup;
  const Image* next = nullptr;
  for (const auto& child : game.children()) {
    // Of plates at x 300 and 120, the one at 120 is next; one at 620 is not yet in reach.
    const bool isInReach = child->name() == "plate" && child->x() > 0 && child->x() < 620;
    if (isInReach && (next == nullptr || child->x() < next->x())) next = dynamic_cast<Image*>(child.get());
  }
  return next;
}

bool isOver() {
  return Player::isInputBlocked() || Player::find("people/1/fukidashi")->opacity() < 255;
}

}  // namespace

void serveSushi(Player& player) {
  player.waitUntil([] { return Player::find("yunomi") != nullptr && !Player::isInputBlocked(); },
                   [] { return "the serving game is not open"; });
  const Node& game = dynamic_cast<GameLayer&>(*Player::topView()).getGameLayer();
  while (!isOver()) {
    // The end of the game must also stop this wait, since no plate may come after it; hence the
    // second check below.
    player.waitUntil([&] { return isOver() || nextDish(game) != nullptr; }, [] { return "no plate comes"; });
    if (isOver()) return;
    const Image& dish = *nextDish(game);
    player.drag(dish.screenBox().center(), customerAskingFor(dish)->screenBox().center(), DRAG_SECONDS);
    player.game.wait(LOOK_SECONDS);
  }
}
