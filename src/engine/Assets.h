#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class FileSystem;

/// Finds the shipped files through the search paths, and shares the pictures that are in use.
class Assets {
 public:
  Assets(FileSystem& files, std::string root) : files(files), root(std::move(root)) {}

  void addSearchPath(const std::string& folder);
  /// The full path of the first match; a name that is a full path already is only checked.
  std::optional<std::string> find(const std::string& name);
  /// Like `find`, but throws `AssetError` when there is no such file.
  std::string require(const std::string& name);
  std::string read(const std::string& name);

  /// A frame of a loaded sheet, or else a file. Logs an error when there is neither.
  std::optional<Picture> picture(const std::string& name);
  /// In design units.
  static Size sizeOf(const Picture& picture);
  /// Makes the sheet's frames available by name, and decodes its texture.
  void loadSheet(const std::string& name);
  /// Loads the sheet in a later step, one sheet a step, and then calls back.
  void preloadSheet(const std::string& name, std::function<void()> onLoaded);
  void loadNextQueuedSheet();
  /// Nodes that show one of its frames go on showing it.
  void unloadSheet(const std::string& name) { sheets.erase(name); }

  /// The font of every label that is given none.
  std::string defaultFont;

 private:
  std::shared_ptr<const Texture> texture(const std::string& path);

  FileSystem& files;
  std::string root;
  std::vector<std::string> searchPaths;
  std::map<std::string, std::string> foundPaths;
  std::map<std::string, std::weak_ptr<const Texture>> textures;
  std::map<std::string, std::map<std::string, Picture>> sheets;
  std::vector<std::pair<std::string, std::function<void()>>> queuedSheets;
};

Assets& assets();

}  // namespace engine
