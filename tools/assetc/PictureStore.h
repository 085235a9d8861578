#pragma once

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include "assetc/Drawing.h"

namespace assetc {

/// A rendered drawing, kept in the cache.
struct Picture {
  /// Named after the drawing's key. Empty when the drawing has no ink.
  fs::path file;
  /// Where it lies in its source.
  Rect box;
  int width = 0;
  int height = 0;

  std::string name() const { return file.filename().string(); }
};

/// Renders each distinct drawing once, into a folder that any number of threads and builds may share.
class PictureStore {
 public:
  explicit PictureStore(fs::path folder) : folder_(std::move(folder)) {}

  Picture pictureOf(const Drawing& drawing);
  int renderedCount() const { return renderedCount_; }

 private:
  std::optional<Picture> recall(const std::string& key) const;
  Picture create(const std::string& key, const Drawing& drawing);

  fs::path folder_;
  std::mutex mutex_;
  std::map<std::string, std::shared_future<Picture>> pictures_;
  std::atomic<int> renderedCount_ = 0;
};

}  // namespace assetc
