#include "assetc/PictureStore.h"

#include <fstream>

namespace assetc {
namespace {

/// Beside each picture lies a note, written last: "extension x y w h pixelWidth pixelHeight".
constexpr const char* kNoteExtension = ".txt";
constexpr std::string_view kNoInk = "none";
/// Up to this many pixels, a picture with alpha is too small a file to be worth any loss.
constexpr int kMostPixelsKeptExact = 200 * 200;

struct Encoded {
  std::string extension;
  std::string bytes;
};

Encoded encode(Bitmap& bitmap, bool lossless) {
  if (!lossless && bitmap.opaque()) return {".jpg", bitmap.toJpeg()};
  bitmap.bleedColours();
  if (lossless || bitmap.width() * bitmap.height() <= kMostPixelsKeptExact) return {".png", bitmap.toPng()};
  return {".webp", bitmap.toWebP()};
}

}  // namespace

Picture PictureStore::pictureOf(const Drawing& drawing) {
  const std::string key = drawing.key();
  std::packaged_task<Picture()> task([&] {
    const auto known = recall(key);
    return known ? *known : create(key, drawing);
  });
  std::unique_lock lock(mutex_);
  const auto [entry, isNew] = pictures_.try_emplace(key, task.get_future());
  const std::shared_future<Picture> result = entry->second;
  lock.unlock();
  if (isNew) task();
  Picture picture = result.get();
  picture.box = picture.box.movedBy(drawing.origin);
  return picture;
}

std::optional<Picture> PictureStore::recall(const std::string& key) const {
  std::ifstream note(folder_ / (key + kNoteExtension));
  std::string extension;
  Picture picture;
  Rect& box = picture.box;
  note >> extension >> box.x >> box.y >> box.width >> box.height >> picture.width >> picture.height;
  if (!note) return std::nullopt;
  if (extension == kNoInk) return picture;
  picture.file = folder_ / (key + extension);
  return fs::exists(picture.file) ? std::optional(picture) : std::nullopt;
}

Picture PictureStore::create(const std::string& key, const Drawing& drawing) {
  auto [bitmap, box] = render(drawing);
  ++renderedCount_;
  std::string extension(kNoInk);
  if (!bitmap.empty()) {
    const Encoded file = encode(bitmap, drawing.lossless);
    extension = file.extension;
    writeFile(folder_ / (key + extension), file.bytes);
  }
  writeFile(folder_ / (key + kNoteExtension), extension + ' ' + formatRect(box) + ' ' +
                                                  formatNumbers({1.0 * bitmap.width(), 1.0 * bitmap.height()}) + '\n');
  // Reading it back gives a first build the very numbers that later ones will see.
  if (const auto picture = recall(key)) return *picture;
  throw std::runtime_error(folder_.string() + ": a picture vanished from the cache");
}

}  // namespace assetc
