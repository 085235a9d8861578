/*
 * Builds endless motions that can run side by side on one figure, as hover() does with a
 * one-second bob() and flap().
 */
#include "rooms/shared/Flight.h"

void flap(Node& figure) {
  figure.run(forever(delay(0.1f), [&figure] {
    figure.child(1).toggleVisible();
    figure.child(2).toggleVisible();
  }));
}

void bob(Node& figure, float seconds, float height) {
  figure.run(forever(moveBy(seconds, {0, height}), moveBy(seconds, {0, -height})));
}

void hover(Node& figure, float height) {
  bob(figure, 1, height);
  flap(figure);
}
