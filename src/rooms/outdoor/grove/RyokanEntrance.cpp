/*
 * Leads through the porch doors into the inn, and sets both doors to fixed places when the clogs
 * are viewed.
 */
#include "rooms/outdoor/grove/RyokanEntrance.h"

#include "rooms/outdoor/inn/Ryokan.h"

void RyokanEntrance::init() {
  Entrance::init();
  onTap("geta", [this] {
    showNextLayer(Geta::create());
    node("left").setX(306.2f);
    node("right").setX(304);
  });
}

void RyokanEntrance::enter() {
  showNextLayer(Ryokan::create());
}
