/*
 * Turns asset names into paths, file contents and pictures. Each search folder is listed once into
 * an index that later lookups try first, and reading, sheets and plain pictures all resolve their
 * names through the same lookup. Textures are remembered by weak pointers only, so the nodes and
 * sheets holding a picture decide how long it lives. A folder has to be added before names in it
 * can be found.
 */
#include "engine/Assets.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/Log.h"

namespace engine {

void Assets::addSearchPath(const std::string& folder) {
  const std::string& path = searchPaths.emplace_back(root + folder + "/");
  // Listing each folder once is far cheaper than probing all of them for every picture.
  for (const std::string& name : files.list(path)) foundPaths.try_emplace(name, path + name);
}

std::optional<std::string> Assets::find(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.starts_with('/')) return files.exists(name) ? std::optional(name) : std::nullopt;
  if (const auto known = foundPaths.find(name); known != foundPaths.end()) return known->second;
  // A name that the listings did not yield is probed folder by folder. A hit joins the index, but
  // a miss is not remembered and costs the full round again.
  for (const std::string& folder : searchPaths) {
    if (files.exists(folder + name)) return foundPaths[name] = folder + name;
  }
  return std::nullopt;
}

std::string Assets::require(const std::string& name) {
  if (auto path = find(name)) return *path;
  throw AssetError("missing file \"" + name + "\"");
}

std::string Assets::read(const std::string& name) {
  if (auto bytes = files.read(require(name))) return std::move(*bytes);
  throw AssetError("cannot read \"" + name + "\"");
}

std::optional<Picture> Assets::picture(const std::string& name) {
  // Frames win over files of the same name.
  for (const auto& [sheet, frames] : sheets) {
    if (const auto frame = frames.find(name); frame != frames.end()) return frame->second;
  }
  if (const auto path = find(name)) return Picture{texture(*path), {}};
  logError("missing picture \"" + name + "\"");
  return std::nullopt;
}

Size Assets::sizeOf(const Picture& picture) {
  const Size pixels = picture.frame == Rect{} ? graphics().imageSize(picture.texture->path) : picture.frame.size;
  return {pixels.width / Texture::PIXELS_PER_UNIT, pixels.height / Texture::PIXELS_PER_UNIT};
}

void Assets::loadSheet(const std::string& name) {
  if (sheets.contains(name)) return;
  const Fields sheet = Fields::fromPropertyList(name, read(name));
  auto& frames = sheets[name];
  if (sheet.text("picture").empty()) return;
  const auto image = texture(require(sheet.text("picture")));
  const Fields rectangles = sheet.group("frames");
  for (const std::string& frame : rectangles.keys()) frames[frame] = {image, rectangles.rect(frame)};
  graphics().prepare(*image);
}

void Assets::preloadSheet(const std::string& name, std::function<void()> onLoaded) {
  queuedSheets.emplace_back(name, std::move(onLoaded));
}

void Assets::loadNextQueuedSheet() {
  if (queuedSheets.empty()) return;
  // The entry is copied out and removed first, because the callback may queue more sheets and so
  // move the vector's contents.
  const auto [name, onLoaded] = queuedSheets.front();
  queuedSheets.erase(queuedSheets.begin());
  loadSheet(name);
  onLoaded();
}

std::shared_ptr<const Texture> Assets::texture(const std::string& path) {
  // The lock is null both for a new path and for a texture that has been freed.
  auto shared = textures[path].lock();
  if (!shared) textures[path] = shared = std::make_shared<const Texture>(Texture{path, nullptr});
  return shared;
}

}  // namespace engine
