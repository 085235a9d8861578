#pragma once

#include <map>

#include "engine/Platform.h"
#include "platform/common/Bitmap.h"
#include "platform/common/Fonts.h"

namespace platform {

/// The half of `Graphics` that only measures, and so is the same on every platform.
class FileGraphics : public engine::Graphics {
 public:
  explicit FileGraphics(engine::FileSystem& files) : files(files), fonts(files) {}

  engine::Size imageSize(const std::string& path) override {
    const auto known = sizes.find(path);
    return known != sizes.end() ? known->second : sizes[path] = pictureSize(files, path);
  }
  float textWidth(const engine::Font& font, const std::string& text) override { return fonts.width(font, text); }

 protected:
  engine::FileSystem& files;
  Fonts fonts;

 private:
  std::map<std::string, engine::Size> sizes;
};

}  // namespace platform
