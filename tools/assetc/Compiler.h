#pragma once

#include "assetc/Files.h"
#include "assetc/Problems.h"

namespace assetc {

struct Folders {
  fs::path assets;
  fs::path resources;
  fs::path cache;
  /// Art and tables that the build has made from other data, laid out like the assets. May be empty.
  fs::path generated;
};

/// Brings the resources up to date with the assets, and returns how many pictures it had to render.
int compileAssets(const Folders& folders, Problems& problems);

}  // namespace assetc
