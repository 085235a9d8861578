#pragma once

extern "C" {
#include <libswresample/swresample.h>
}

#include <span>

#include "platform/desktop/Decoder.h"

namespace platform {

/// One sound as it plays. It is decoded as it goes, so a long track costs no more time or memory than a click.
class Voice {
 public:
  Voice(std::string path, bool loop);

  /// True from the start for a file that holds no sound.
  bool hasEnded() const { return unplayed.empty(); }
  /// Adds the next samples, in the mixer's format, to those in `output`.
  void addTo(std::span<float> output, float volume);

 private:
  void refill();
  bool decodeFrame();

  std::string path;
  bool loop;
  Decoder decoder;
  Handle<SwrContext, swr_free> resampler{swr_alloc()};
  Frame converted;
  std::span<const float> unplayed;
};

}  // namespace platform
