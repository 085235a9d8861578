/*
 * Shows a film's pictures by the time that `advance` adds up, with one more frame decoded ahead to
 * tell when the current one is over. The mixer plays the sound separately.
 */
#include "platform/desktop/VideoMovie.h"

#include <array>
#include <utility>

namespace platform {

std::shared_ptr<VideoMovie> VideoMovie::open(const std::string& path, Mixer& mixer) {
  auto movie = std::make_shared<VideoMovie>(path);
  // `picture` reads `current` unchecked, so a movie without a first frame must not leave here.
  if (!movie->current) return nullptr;
  movie->soundtrack = mixer.playSoundtrack(path);
  return movie;
}

VideoMovie::VideoMovie(const std::string& path) : decoder(path, AVMEDIA_TYPE_VIDEO) {}

void VideoMovie::advance(float seconds) {
  elapsed += seconds;
  // With pictures at 0, 0.04 and 0.08 s, a first call of 0.1 s passes two and shows the last.
  while (upcoming && decoder.secondsOf(*upcoming) <= elapsed) {
    current = std::exchange(upcoming, decoder.next());
    ++framesPassed;
  }
}

Bitmap VideoMovie::picture() {
  const int width = current->width;
  const int height = current->height;
  // The call frees or reuses the context it is given, so the handle must let go of it first.
  converter.reset(sws_getCachedContext(converter.release(), width, height, static_cast<AVPixelFormat>(current->format),
                                       width, height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
  // The converter writes in whole blocks, so it is given room beyond the end of each row.
  constexpr int BLOCK = 64;
  // A width of 100 becomes 128, and the crop below takes the 28 extra columns off again.
  Bitmap padded((width + BLOCK - 1) / BLOCK * BLOCK, height);
  const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(padded.pixels.data())};
  const std::array<int, 4> strides{padded.bytesPerRow()};
  if (converter) sws_scale(converter.get(), current->data, current->linesize, 0, height, planes.data(), strides.data());
  return padded.cropped({{}, {static_cast<float>(width), static_cast<float>(height)}});
}

}  // namespace platform
