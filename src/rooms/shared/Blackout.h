#pragma once

#include "core/Prelude.h"

/// Five seconds of darkness over the room, for a deed that is heard and not seen. The deed is done two seconds in,
/// unless `view`, whose deed it is, has gone by then; the darkness lifts all the same. Blocking the input is up to the
/// caller.
void blackout(const Node& view, Callback deed);
