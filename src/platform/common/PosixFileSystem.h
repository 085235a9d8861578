#pragma once

#include "engine/Platform.h"

namespace platform {

/// The machine's own files.
class PosixFileSystem : public engine::FileSystem {
 public:
  bool exists(const std::string& path) override;
  std::optional<std::string> read(const std::string& path) override;
  std::set<std::string> list(const std::string& directory) override;
  bool write(const std::string& path, const std::string& bytes) override;
  bool sync(const std::string& path) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool createDirectory(const std::string& path) override;
};

/// The full path of a directory, with a trailing separator.
std::string asDirectory(const std::string& path);

}  // namespace platform
