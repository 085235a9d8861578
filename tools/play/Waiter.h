#pragma once

#include "play/Player.h"

/// Plays the open serving game from what is on screen, until it is won or lost. Like a quick person, it needs 0.6 s for
/// each drag.
void serveSushi(Player& player);
