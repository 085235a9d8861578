#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class FileSystem;
}

namespace platform {

/// Rows of pixels from the top down, each 0xAARRGGBB with its colour already multiplied by its alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  bool operator==(const Bitmap&) const = default;
  int bytesPerRow() const { return width * 4; }
  std::uint32_t* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  engine::Color at(int x, int y) const;
  /// The part of `frame` that lies inside the bitmap.
  Bitmap cropped(const engine::Rect& frame) const;
  /// Half as wide and half as high, rounded down but at least 1, each pixel the mean of the two by two that it stands
  /// for. An odd last row or column is left out.
  Bitmap halved() const;
};

// Picture files are PNG, WebP or JPEG whatever their name. Both of these throw `AssetError` for a missing or damaged
// one.

/// Decodes only the header.
engine::Size pictureSize(engine::FileSystem& files, const std::string& path);
Bitmap loadPicture(engine::FileSystem& files, const std::string& path);

/// For opaque bitmaps. Throws when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform
