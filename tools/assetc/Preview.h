#pragma once

#include "assetc/Bitmap.h"
#include "assetc/Definitions.h"
#include "assetc/Problems.h"

namespace assetc {

/// A source as any SVG viewer would show it if it knew the kit, hidden nodes and all.
Bitmap previewOf(const fs::path& source, const Definitions& kit);

/// Every top-level group of a kit file in a grid, each labelled with its id and the box of its ink.
Bitmap catalogOf(const fs::path& kitFile, const Definitions& kit, Problems& problems);

}  // namespace assetc
