/*
 * Layers a map of changed files and a set of created directories over the disk. A lookup tries the
 * map first, so a written or removed file hides the one on disk, which is never altered.
 */
#include "platform/headless/OverlayFileSystem.h"

namespace platform {

bool OverlayFileSystem::exists(const std::string& path) {
  if (const auto file = changed.find(path); file != changed.end()) return file->second.has_value();
  return directories.contains(path.ends_with('/') ? path : path + '/') || disk.exists(path);
}

std::optional<std::string> OverlayFileSystem::read(const std::string& path) {
  const auto file = changed.find(path);
  return file != changed.end() ? file->second : disk.read(path);
}

std::set<std::string> OverlayFileSystem::list(const std::string& directory) {
  auto names = disk.list(directory);
  for (const auto& [path, bytes] : changed) {
    // With directory "/a/", the path "/a/b.txt" matches and gives "b.txt", while "/a/c/d.txt" does
    // not. The directory must end in a slash.
    if (path.substr(0, path.rfind('/') + 1) == directory) names.insert(path.substr(directory.size()));
  }
  // Drops names that the disk still lists but that were removed here.
  std::erase_if(names, [&](const std::string& name) { return !exists(directory + name); });
  return names;
}

bool OverlayFileSystem::write(const std::string& path, const std::string& bytes) {
  if (!exists(path.substr(0, path.rfind('/') + 1)) || directories.contains(path + '/')) return false;
  changed[path] = bytes;
  return true;
}

bool OverlayFileSystem::rename(const std::string& from, const std::string& to) {
  const auto bytes = read(from);
  // Without the test for equal paths, the file would be written and then removed.
  return bytes && (from == to || (write(to, *bytes) && remove(from)));
}

bool OverlayFileSystem::remove(const std::string& path) {
  changed[path].reset();
  return true;
}

bool OverlayFileSystem::createDirectory(const std::string& path) {
  const std::string directory = asDirectory(path);
  // "/a/b/" adds "/", "/a/" and "/a/b/".
  for (auto end = directory.find('/'); end != std::string::npos; end = directory.find('/', end + 1)) {
    directories.insert(directory.substr(0, end + 1));
  }
  return true;
}

}  // namespace platform
