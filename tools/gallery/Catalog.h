#pragma once

#include <string>
#include <vector>

#include "scenes/ObjectLayer.h"

struct CatalogEntry {
  std::string name;
  /// Where its code lies, such as "rooms/outdoor/inn".
  std::string folder;
  Ptr<ObjectLayer> (*create)();
};

/// Every view that can be made without arguments. The build generates it from the headers.
std::vector<CatalogEntry> catalog();
