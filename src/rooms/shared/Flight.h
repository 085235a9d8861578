#pragma once

#include "core/Prelude.h"

/// Alternates the two wing frames of a flying figure, its children "1" and "2", for ever.
void flap(Node& figure);
/// Rises by `height` in `seconds` and sinks again, for ever.
void bob(Node& figure, float seconds, float height);
/// Flaps and bobs on the spot, as the tengu does.
void hover(Node& figure, float height = 10);
