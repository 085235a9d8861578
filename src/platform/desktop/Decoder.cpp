/*
 * Opens one stream of a media file and yields its decoded frames in turn. Each request for a frame
 * asks the codec first and feeds it packets from the file only while it wants more input. A null
 * codec marks a file that could not be opened, and next then gives null at once.
 */
#include "platform/desktop/Decoder.h"

#include <algorithm>
#include <span>

namespace platform {

Decoder::Decoder(const std::string& path, AVMediaType kind) {
  [[maybe_unused]] static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);
  // Opening can fail after the codec was allocated, so it is dropped here to keep that mark
  // reliable.
  if (!openStream(path, kind)) codec.reset();
}

bool Decoder::openStream(const std::string& path, AVMediaType kind) {
  // A downloaded file could pose as a playlist that names other files, so only the game's own formats are opened.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", "mp3,mp4", 0);
  AVFormatContext* opened = nullptr;
  avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
  av_dict_free(&options);
  file.reset(opened);
  if (!file) return false;

  const std::span streams(file->streams, file->nb_streams);
  const auto found = std::ranges::find(streams, kind, [](const AVStream* each) { return each->codecpar->codec_type; });
  if (found == streams.end()) return false;
  stream = *found;
  codec.reset(avcodec_alloc_context3(avcodec_find_decoder(stream->codecpar->codec_id)));
  avcodec_parameters_to_context(codec.get(), stream->codecpar);
  codec->pkt_timebase = stream->time_base;
  constexpr int ONE_FOR_EACH_CORE = 0;
  if (kind == AVMEDIA_TYPE_VIDEO) codec->thread_count = ONE_FOR_EACH_CORE;
  return avcodec_open2(codec.get(), nullptr, nullptr) == 0;
}

Frame Decoder::next() {
  if (!codec) return nullptr;
  Frame frame(av_frame_alloc());
  int result = 0;
  while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) feed();
  // Reaching the end and a decoding error both give null.
  return result == 0 ? std::move(frame) : nullptr;
}

void Decoder::feed() {
  const Handle<AVPacket, av_packet_free> packet(av_packet_alloc());
  if (av_read_frame(file.get(), packet.get()) < 0) {
    // An empty packet tells the codec that no input follows. It then releases the frames it still
    // holds and reports the end instead of asking for more, which ends the loop in next.
    avcodec_send_packet(codec.get(), nullptr);
  } else if (packet->stream_index == stream->index) {
    avcodec_send_packet(codec.get(), packet.get());
  }
}

double Decoder::secondsOf(const AVFrame& frame) const {
  const std::int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  // With a time base of 1/1000, a start of 500 and a timestamp of 2000, the frame is due at 1.5
  // seconds.
  return (static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(start)) * av_q2d(stream->time_base);
}

}  // namespace platform
