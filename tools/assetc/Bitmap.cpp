/*
 * Converts pictures between memory and the PNG, WebP and JPEG formats, and does the pixel work
 * around that: finding, cutting out and pasting parts, testing for transparency and spreading
 * colour. All of it works on one row-by-row pixel array with no padding, so the codecs can read
 * and write that array directly as four bytes per pixel. The encoders leave the bitmap unchanged
 * and gather their output in a string.
 */
#include "assetc/Bitmap.h"

#include <png.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

// This header needs <cstdio> before it.
#include <jpeglib.h>

namespace assetc {
namespace {

constexpr int kJpegQuality = 86;
constexpr float kWebPQuality = 90;
/// Of 0 to 6. More effort takes much longer and saves a few per cent.
constexpr int kWebPEffort = 2;
constexpr int kPngCompression = 4;
// From this size on, 500 by 500 for example, opaque() accepts partly covered edge pixels.
constexpr size_t kBackdropPixels = 250'000;
constexpr int kFaintestBackdropEdge = 16;

// The pointer is the string given to png_set_write_fn, which has to live until writing ends.
void appendPngBytes(png_structp png, png_bytep bytes, size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

}  // namespace

// Reading takes two steps: the first learns the size, so that the bitmap can be allocated, and the
// second fills it. The format is set in between and makes libpng convert every kind of PNG to the
// layout of Pixel. A failure in either step ends at the throw.
Bitmap Bitmap::fromPng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0) {
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr) != 0) return bitmap;
  }
  throw std::runtime_error(std::string("damaged PNG: ") + image.message);
}

// The right and bottom sides are exclusive: a single visible pixel at (3, 5) gives a box from (3,
// 5) to (4, 6). Any ink makes the right side at least 1, so 0 means that there was none.
Rect Bitmap::inkBox() const {
  int left = width_;
  int top = height_;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Rect{} : Rect::between({1.0 * left, 1.0 * top}, {1.0 * right, 1.0 * bottom});
}

// The box must lie inside the bitmap, since at() checks no bounds, and fractions in it are cut
// off.
Bitmap Bitmap::cropped(const Rect& box) const {
  Bitmap part(static_cast<int>(box.width), static_cast<int>(box.height));
  for (int y = 0; y < part.height_; ++y) {
    std::copy_n(&at(static_cast<int>(box.x), static_cast<int>(box.y) + y), part.width_, &part.at(0, y));
  }
  return part;
}

// Replaces pixels, alpha included, without blending. The part must fit: a row that is too long
// would run on into the next one.
void Bitmap::paste(const Bitmap& part, int left, int top) {
  for (int y = 0; y < part.height_; ++y) std::copy_n(&part.at(0, y), part.width_, &at(left, top + y));
}

bool Bitmap::opaque() const {
  const int leastAtEdge = pixels_.size() >= kBackdropPixels ? kFaintestBackdropEdge : UINT8_MAX;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const bool edge = x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1;
      if (at(x, y).alpha < (edge ? leastAtEdge : UINT8_MAX)) return false;
    }
  }
  return true;
}

// Alpha stays 0, so a pixel that was given a colour never passes it on, and colour spreads by one
// pixel only. Where several neighbours are visible, the last one visited wins, which is the one
// below if it is visible.
void Bitmap::bleedColours() {
  const auto share = [](Pixel& one, Pixel& other) {
    if (one.alpha == 0 && other.alpha != 0) one = {other.red, other.green, other.blue, 0};
    if (other.alpha == 0 && one.alpha != 0) other = {one.red, one.green, one.blue, 0};
  };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (x > 0) share(at(x, y), at(x - 1, y));
      if (y > 0) share(at(x, y), at(x, y - 1));
    }
  }
}

std::string Bitmap::toPng() const {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // A string needs no flushing, but a null here would make libpng flush the pointer as if it were
  // a FILE.
  png_set_write_fn(png, &bytes, appendPngBytes, [](png_structp) {});
  png_set_compression_level(png, kPngCompression);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height_; ++y) png_write_row(png, &at(0, y).red);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// The bitmap must not be empty, because the address of its first pixel is taken.
std::string Bitmap::toWebP() const {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kWebPQuality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp is not the version that was built against");
  }
  config.method = kWebPEffort;
  // Keeps colour from smearing across thin outlines.
  config.use_sharp_yuv = 1;
  std::string bytes;
  picture.use_argb = 1;
  picture.width = width_;
  picture.height = height_;
  picture.custom_ptr = &bytes;
  // Returning 1 tells libwebp to go on; 0 would stop the encoding.
  picture.writer = [](const std::uint8_t* part, size_t count, const WebPPicture* source) {
    static_cast<std::string*>(source->custom_ptr)->append(reinterpret_cast<const char*>(part), count);
    return 1;
  };
  // A failed import skips the encoding, and the picture is freed in either case before the throw.
  const bool encoded = WebPPictureImportRGBA(&picture, &at(0, 0).red, width_ * 4) && WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  if (!encoded) throw std::runtime_error("cannot encode a picture as WebP");
  return bytes;
}

// The fourth byte of each pixel is skipped, so transparency is lost and hidden colours show. This
// suits pictures for which opaque() holds.
std::string Bitmap::toJpeg() const {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = static_cast<JDIMENSION>(width_);
  jpeg.image_height = static_cast<JDIMENSION>(height_);
  jpeg.input_components = sizeof(Pixel);
  jpeg.in_color_space = JCS_EXT_RGBX;
  // The defaults depend on the input colour space, so that comes first. They also reset quality
  // and coding, so those come after.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  jpeg.optimize_coding = TRUE;
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < height_; ++y) {
    auto* row = const_cast<JSAMPROW>(&at(0, y).red);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // jpeg_mem_dest allocates the buffer with malloc and leaves it to the caller. The owner frees it
  // once the string has been copied, even if that copy throws.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
  return {reinterpret_cast<const char*>(bytes), size};
}

}  // namespace assetc
