#pragma once

namespace engine {

/// 0 to `limit` - 1, from the platform's random source.
int randomBelow(int limit);

}  // namespace engine
