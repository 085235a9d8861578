#pragma once

#include "core/Prelude.h"

/// The cat's answer to a tap on it. It takes no further tap for a second.
void meow(Node& tapArea);
