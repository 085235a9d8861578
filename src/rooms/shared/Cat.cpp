/*
 * Times the pause on the tap area itself.
 */
#include "rooms/shared/Cat.h"

#include "core/Play.h"

void meow(Node& tapArea) {
  playEffect(fileName::CAT);
  tapArea.setTouchEnabled(false).after(1, [&tapArea] { tapArea.setTouchEnabled(true); });
}
