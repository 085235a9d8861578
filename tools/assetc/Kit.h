#pragma once

#include <vector>

#include "assetc/Definitions.h"
#include "assetc/Problems.h"

namespace assetc {

/// The definitions that every source can name. A file that fails to load is a problem, and the rest still serve.
class Kit {
 public:
  Kit(const fs::path& folder, Problems& problems);
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  const Definitions& definitions() const { return definitions_; }
  /// Its files that export named pictures, and so are sources too.
  std::vector<fs::path> filesWithPictures() const;

 private:
  std::vector<Element> files_;
  Definitions definitions_;
};

}  // namespace assetc
