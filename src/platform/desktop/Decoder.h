#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <string>

#include "platform/common/Handle.h"

namespace platform {

using Frame = Handle<AVFrame, av_frame_free>;

/// Decodes the sound or the pictures of a media file, a frame at a time.
class Decoder {
 public:
  Decoder(const std::string& path, AVMediaType kind);

  /// Null after the last frame, and from the start when the file has no such stream or is no media file.
  Frame next();
  /// When the frame is due, from the stream's start.
  double secondsOf(const AVFrame& frame) const;

 private:
  bool openStream(const std::string& path, AVMediaType kind);
  void feed();

  Handle<AVFormatContext, avformat_close_input> file;
  Handle<AVCodecContext, avcodec_free_context> codec;
  const AVStream* stream = nullptr;
};

}  // namespace platform
