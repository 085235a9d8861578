#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/Geometry.h"

namespace assetc {

/// A colour that is not multiplied by its alpha.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};

/// A picture in memory, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(indexOf(0, height)) {}
  static Bitmap fromPng(std::string_view bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }

  /// The box of the pixels that are not transparent.
  Rect inkBox() const;
  Bitmap cropped(const Rect& box) const;
  void paste(const Bitmap& part, int left, int top);
  /// Whether alpha can be dropped. A backdrop may end part way through its outermost pixels.
  bool opaque() const;
  /// Gives transparent pixels the colour of a visible neighbour, so that scaling adds no dark fringe.
  void bleedColours();

  std::string toPng() const;
  std::string toWebP() const;
  std::string toJpeg() const;

 private:
  size_t indexOf(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace assetc
