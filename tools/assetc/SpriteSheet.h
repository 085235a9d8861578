#pragma once

#include <string>
#include <vector>

#include "assetc/Layout.h"
#include "assetc/Output.h"

namespace assetc {

/// Packs the frames into one picture, and publishes it with the property list that says where each lies.
void publishSpriteSheet(const std::string& name, std::vector<NamedPicture> frames, Output& output);

}  // namespace assetc
