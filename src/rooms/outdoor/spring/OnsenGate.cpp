/*
 * Takes the cart through three states: broken, ready to roll, and moved. A tap leads to the repair
 * in the first and to the spring in the last; between them, only a drag past DRAG_DISTANCE gets
 * the player through.
 */
#include "rooms/outdoor/spring/OnsenGate.h"

#include <cmath>

#include "rooms/outdoor/spring/Caster.h"
#include "rooms/outdoor/spring/OnsenView.h"

namespace {

constexpr float DRAG_DISTANCE = 180;
constexpr float ROLL_DISTANCE = 500;

bool canCartRoll() {
  return isUsed(ItemType::Caster) && !isDone(ConditionType::CartMoved);
}

}  // namespace

void OnsenGate::init() {
  onTap("touch", [this] {
    if (!isUsed(ItemType::Caster)) {
      showNextLayer(Caster::create());
    } else if (!canCartRoll()) {
      showNextLayer(OnsenView::create());
    }
  });
}

void OnsenGate::loadLayer() {
  showWhen({{"cart_down", !isUsed(ItemType::Caster)},
            {"cart_only", canCartRoll()},
            {"ninja", isBonusStage() && !isDone(ConditionType::ShadowCloneGameWon)}});
}

void OnsenGate::touch(Vec2 point) {
  dragStartX = canCartRoll() ? std::optional(point.x) : std::nullopt;
}

void OnsenGate::touchMoved(Vec2 point) {
  if (!dragStartX) return;
  const float dragged = point.x - *dragStartX;
  if (std::abs(dragged) <= DRAG_DISTANCE) return;
  // Forgetting the start keeps the rest of the same drag from rolling the cart again.
  dragStartX.reset();
  // The cart follows the sign of the drag: -200 rolls it by -500.
  rollCart(std::copysign(ROLL_DISTANCE, dragged));
}

void OnsenGate::rollCart(float distance) {
  node("cart_only").run(moveBy(1, {distance, 0}), delay(0.5f), [this] {
    complete(ConditionType::CartMoved);
    showNextLayer(OnsenView::create());
  });
  playEffect(fileName::JUMP);
  // Lasts until CartMoved is set; before that canCartRoll() is still true and a new drag would
  // count.
  ignoreInput(1.5f);
}
