/*
 * Decodes PNG, WebP and JPEG files into one pixel layout, and crops, halves and writes such
 * bitmaps. The function decode picks a decoder by the leading bytes of the file. Each decoder
 * passes the size in the header through resize, which rejects absurd sizes and makes room for the
 * pixels only when they are wanted. Decoders answer false on failure, and decode turns that into
 * an exception, so a caller never receives a partly filled bitmap.
 */
#include "platform/common/Bitmap.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>

// This one relies on <cstdio> coming first.
#include <jpeglib.h>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace platform {
namespace {

constexpr bool LITTLE_ENDIAN_PIXELS = std::endian::native == std::endian::little;
// The libraries name their formats by the order of bytes in memory, while a pixel here is one
// 32-bit number. On a little-endian machine 0xAARRGGBB is stored as blue, green, red, alpha.
constexpr png_uint_32 PNG_PIXEL_FORMAT = LITTLE_ENDIAN_PIXELS ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr J_COLOR_SPACE JPEG_PIXEL_FORMAT = LITTLE_ENDIAN_PIXELS ? JCS_EXT_BGRA : JCS_EXT_ARGB;
// These modes also multiply the colour by alpha, so WebP needs no pass through multiplyByAlpha.
constexpr WEBP_CSP_MODE WEBP_PIXEL_FORMAT = LITTLE_ENDIAN_PIXELS ? MODE_bgrA : MODE_Argb;
/// A header that claims more than this is damaged.
constexpr unsigned LONGEST_SIDE = 16384;

enum class Decode { Header, Pixels };

bool resize(Bitmap& bitmap, unsigned width, unsigned height, Decode extent) {
  if (std::max(width, height) > LONGEST_SIDE) return false;
  bitmap.width = static_cast<int>(width);
  bitmap.height = static_cast<int>(height);
  if (extent == Decode::Pixels) bitmap.pixels.resize(std::size_t{width} * height);
  return true;
}

void multiplyByAlpha(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255, which is 101
    // rather than 100.
    const auto scaled = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
  }
}

bool decodePng(const std::string& bytes, Decode extent, Bitmap& bitmap) {
  png_image png{.version = PNG_IMAGE_VERSION};
  bool sound = png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) &&
               resize(bitmap, png.width, png.height, extent);
  if (sound && extent == Decode::Pixels) {
    png.format = PNG_PIXEL_FORMAT;
    sound = png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr);
    // libpng delivers these 8-bit formats with colour not yet multiplied.
    multiplyByAlpha(bitmap);
  }
  // A header-only read never reaches png_image_finish_read, which would have released the reader's
  // memory.
  png_image_free(&png);
  return sound;
}

bool decodeWebP(const std::string& bytes, Decode extent, Bitmap& bitmap) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  WebPDecoderConfig webp;
  const bool sound = WebPInitDecoderConfig(&webp) &&
                     WebPGetFeatures(data, bytes.size(), &webp.input) == VP8_STATUS_OK &&
                     resize(bitmap, webp.input.width, webp.input.height, extent);
  if (!sound || extent == Decode::Header) return sound;
  webp.output.colorspace = WEBP_PIXEL_FORMAT;
  // WebP writes straight into the bitmap, which resize has already sized, so there is no output
  // buffer to free.
  webp.output.is_external_memory = 1;
  webp.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.row(0)), bitmap.bytesPerRow(),
                        bitmap.pixels.size() * sizeof(std::uint32_t)};
  return WebPDecode(data, bytes.size(), &webp) == VP8_STATUS_OK;
}

/// libjpeg reports a fault through a callback that must not return, hence the long jump.
class JpegDecoder {
 public:
  JpegDecoder() {
    // The standard handlers come first because their error_exit ends the process; the assignments
    // below then replace it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg.client_data = this;
    errors.error_exit = [](j_common_ptr failed) {
      std::longjmp(static_cast<JpegDecoder*>(failed->client_data)->exit, 1);
    };
    errors.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&jpeg);
  }
  ~JpegDecoder() { jpeg_destroy_decompress(&jpeg); }

  bool decode(const std::string& bytes, Decode extent, Bitmap& bitmap) {
    // Returns 0 at first, and 1 when error_exit jumps back here. The jump runs no destructors, so
    // code that calls libjpeg below must not hold objects that need one.
    if (setjmp(exit)) return false;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!resize(bitmap, jpeg.image_width, jpeg.image_height, extent)) return false;
    if (extent == Decode::Pixels) readRows(bitmap);
    // libjpeg fills in for cut-off or corrupt data and merely counts a warning, so a warning
    // counts as damage here.
    return errors.num_warnings == 0;
  }

 private:
  void readRows(Bitmap& bitmap) {
    // Must be set after the header is read, which picks a default, and before decompression
    // starts. The fourth byte is filled with 255, so the pixels are opaque.
    jpeg.out_color_space = JPEG_PIXEL_FORMAT;
    jpeg_start_decompress(&jpeg);
    for (int y = 0; y < bitmap.height; ++y) {
      auto* row = reinterpret_cast<JSAMPROW>(bitmap.row(y));
      jpeg_read_scanlines(&jpeg, &row, 1);
    }
  }

  jpeg_decompress_struct jpeg{};
  jpeg_error_mgr errors{};
  std::jmp_buf exit{};
};

Bitmap decode(engine::FileSystem& files, const std::string& path, Decode extent) {
  const auto bytes = files.read(path);
  if (!bytes) throw engine::AssetError("cannot read the picture \"" + path + "\"");
  Bitmap bitmap;
  // Whatever has neither signature goes to libjpeg, which fails on anything that is not a JPEG.
  const bool sound = bytes->starts_with("\x89PNG") ? decodePng(*bytes, extent, bitmap)
                     : bytes->starts_with("RIFF")  ? decodeWebP(*bytes, extent, bitmap)
                                                   : JpegDecoder().decode(*bytes, extent, bitmap);
  if (!sound) throw engine::AssetError("damaged picture \"" + path + "\"");
  return bitmap;
}

}  // namespace

engine::Color Bitmap::at(int x, int y) const {
  const auto channel = [pixel = row(y)[x]](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

Bitmap Bitmap::cropped(const engine::Rect& frame) const {
  const int left = std::clamp(static_cast<int>(frame.origin.x), 0, width - 1);
  const int top = std::clamp(static_cast<int>(frame.origin.y), 0, height - 1);
  // In a bitmap 100 wide, a frame at x 90 with width 30 yields 10 columns. At least one pixel
  // always comes back, even for a frame beyond the edge, so the bitmap itself must not be empty.
  Bitmap part(std::clamp(static_cast<int>(frame.size.width), 1, width - left),
              std::clamp(static_cast<int>(frame.size.height), 1, height - top));
  for (int y = 0; y < part.height; ++y) std::copy_n(row(top + y) + left, part.width, part.row(y));
  return part;
}

Bitmap Bitmap::halved() const {
  Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
  // In a bitmap one pixel wide or high, the same column or row is read twice instead of going past
  // the end.
  const int right = width > 1 ? 1 : 0;
  for (int y = 0; y < half.height; ++y) {
    const std::uint32_t* upper = row(2 * y);
    const std::uint32_t* lower = row(std::min(2 * y + 1, height - 1));
    std::uint32_t* out = half.row(y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const std::array<std::uint32_t, 4> four{upper[left], upper[left + right], lower[left], lower[left + right]};
      std::uint32_t mean = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // Starting at 2 rounds the mean to the nearest value: 10, 10, 11 and 11 add up to 44,
        // which gives 11. As colours are already multiplied by alpha, clear pixels do not tint the
        // result.
        std::uint32_t sum = 2;
        for (const std::uint32_t pixel : four) sum += pixel >> shift & 255;
        mean |= sum / 4 << shift;
      }
      out[x] = mean;
    }
  }
  return half;
}

engine::Size pictureSize(engine::FileSystem& files, const std::string& path) {
  // Damage beyond the header goes unnoticed here, and shows only when the pixels are loaded.
  const Bitmap header = decode(files, path, Decode::Header);
  return {static_cast<float>(header.width), static_cast<float>(header.height)};
}

Bitmap loadPicture(engine::FileSystem& files, const std::string& path) {
  return decode(files, path, Decode::Pixels);
}

void savePng(const Bitmap& bitmap, const std::string& path) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(bitmap.width),
                .height = static_cast<png_uint_32>(bitmap.height),
                .format = PNG_PIXEL_FORMAT,
                .flags = PNG_IMAGE_FLAG_FAST};
  // PNG stores colour that is not multiplied by alpha, and nothing here divides it back, so
  // translucent pixels would come out too dark.
  if (!png_image_write_to_file(&png, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write \"" + path + "\": " + png.message);
  }
}

}  // namespace platform
