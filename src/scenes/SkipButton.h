#pragma once

#include "engine/Button.h"

/// Titles the button "Skip" in the player's language, and puts it in the top right corner of the screen.
void placeSkipButton(engine::Button& button);
