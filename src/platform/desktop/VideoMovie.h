#pragma once

extern "C" {
#include <libswscale/swscale.h>
}

#include "platform/common/Bitmap.h"
#include "platform/desktop/Decoder.h"
#include "platform/desktop/Mixer.h"

namespace platform {

/// A movie file as it plays. Its last picture stays when it ends.
class VideoMovie : public engine::Movie {
 public:
  /// Null when the file holds no pictures.
  static std::shared_ptr<VideoMovie> open(const std::string& path, Mixer& mixer);
  explicit VideoMovie(const std::string& path);

  void advance(float seconds) override;
  int frameNumber() const override { return framesPassed; }
  Bitmap picture();

 private:
  Decoder decoder;
  Frame current = decoder.next();
  Frame upcoming = decoder.next();
  Handle<SwsContext, sws_freeContext> converter;
  std::shared_ptr<Voice> soundtrack;
  double elapsed = 0;
  int framesPassed = 0;
};

}  // namespace platform
