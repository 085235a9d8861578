/*
 * Loads the folder's SVG files in parallel, then gathers their definitions one file at a time in
 * path order.
 */
#include "assetc/Kit.h"

#include "assetc/Source.h"

namespace assetc {

Kit::Kit(const fs::path& folder, Problems& problems) {
  const auto paths = filesUnder(folder, {".svg"});
  // Sized beforehand, so each parallel task fills its own slot and no element is moved by growth.
  files_.resize(paths.size());
  problems.attemptInParallel(paths.size(), [&](size_t index) { files_[index] = loadSvg(paths[index]); });
  for (const Element& file : files_) problems.attempt([&] { definitions_.addAll(file); });
}

std::vector<fs::path> Kit::filesWithPictures() const {
  std::vector<fs::path> paths;
  for (const Element& file : files_) {
    if (holdsNamedPicture(file)) paths.emplace_back(file.location.file);
  }
  return paths;
}

}  // namespace assetc
