#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

/// Builds the nodes of a ".csb" file (docs/layout-format.md) under a root that is named after the file.
/// Throws `AssetError` when the file is missing or damaged.
Ptr<Node> loadLayout(const std::string& file);

}  // namespace engine
