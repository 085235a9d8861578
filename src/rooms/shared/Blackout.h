#pragma once

#include "core/Prelude.h"

/// Five seconds of darkness over the room, for a deed that is heard and not seen. The deed is done two seconds in.
/// Blocking the input is up to the caller.
void blackout(Callback deed);
