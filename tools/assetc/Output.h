#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "assetc/Files.h"

namespace assetc {

/// The folder of resources. A manifest tells which of its files are the compiler's and what each was made from, so
/// unchanged files are left alone and those of other build rules are never touched.
class Output {
 public:
  explicit Output(fs::path folder);

  /// Makes sure of a file. `bytes` is asked only if it is missing or was made under another stamp.
  void publish(const fs::path& name, const std::string& stamp, const std::function<std::string()>& bytes);
  void publishText(const fs::path& name, const std::string& text);

  /// Removes the files of earlier runs that this one has not published.
  void removeStale();
  void saveManifest() const;

 private:
  fs::path folder_;
  std::mutex mutex_;
  std::map<std::string, std::string> earlierStamps_;
  std::map<std::string, std::string> stamps_;
};

}  // namespace assetc
