/*
 * Feeds the rabbit in timed steps, or lets it lunge and send the player back. Once the carrot is
 * used, further pokes do nothing.
 */
#include "rooms/outdoor/spring/Rabbit.h"

using enum ItemType;

namespace {
constexpr float RESTING_SCALE = 1.1094f;
constexpr float ZOOMED_SCALE = 2;
constexpr int FADED_BLUSH = 204;
}  // namespace

void Rabbit::init() {
  acceptItem(Carrot, "touch", {.otherwise = [this] {
               if (!isUsed(Carrot)) angry();
             }});
}

void Rabbit::loadLayer() {
  node("carrot").setOpaque(isUsed(Carrot));
  node("face").setOpacity(isUsed(Carrot) ? FADED_BLUSH : 0);
}

void Rabbit::mix() {
  // Outlasts the trade at 3 seconds, which itself waits for the face to finish fading in at 2.5.
  holdInput(3.5f);
  node("carrot").run(fadeIn(1));
  after(1.5f, [this] {
    front().setScale(ZOOMED_SCALE);
    node("face").run(fadeIn(1));
  });
  after(3, [this] {
    trade(Carrot, Cucumber);
    front().setScale(RESTING_SCALE);
  });
}

void Rabbit::angry() {
  node("angry").setVisible(true);
  after(1, [] { goBack(); });
  front().run(scaleTo(0.2f, ZOOMED_SCALE));
  holdInput(1.2f);
}
