#pragma once

#include <map>
#include <set>

#include "platform/common/PosixFileSystem.h"

namespace platform {

/// Reads the machine's files but keeps every change in memory. As on a disk, a file needs its directory to exist.
class OverlayFileSystem : public engine::FileSystem {
 public:
  bool exists(const std::string& path) override;
  std::optional<std::string> read(const std::string& path) override;
  std::set<std::string> list(const std::string& directory) override;
  bool write(const std::string& path, const std::string& bytes) override;
  bool sync(const std::string& path) override { return exists(path); }
  /// Moves files only.
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool createDirectory(const std::string& path) override;

 private:
  PosixFileSystem disk;
  /// An empty value marks a removed file.
  std::map<std::string, std::optional<std::string>> changed;
  std::set<std::string> directories;
};

}  // namespace platform
