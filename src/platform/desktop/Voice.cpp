/*
 * Turns a file into samples one decoded frame at a time. `addTo` drains `unplayed`, a view into
 * the buffer of `converted`, and refills it as soon as it is empty, so a view still empty after
 * that means the sound is over.
 */
#include "platform/desktop/Voice.h"

#include <algorithm>

#include "platform/desktop/Mixer.h"

namespace platform {

Voice::Voice(std::string soundPath, bool loop)
    : path(std::move(soundPath)), loop(loop), decoder(path, AVMEDIA_TYPE_AUDIO) {
  decodeFrame();
}

void Voice::addTo(std::span<float> output, float volume) {
  // With 1000 samples wanted and 600 left, this adds 600, decodes more, then goes on with the
  // other 400.
  while (!output.empty() && !hasEnded()) {
    const std::size_t count = std::min(output.size(), unplayed.size());
    for (std::size_t i = 0; i < count; ++i) output[i] += unplayed[i] * volume;
    output = output.subspan(count);
    unplayed = unplayed.subspan(count);
    if (unplayed.empty()) refill();
  }
}

void Voice::refill() {
  if (decodeFrame() || !loop) return;
  // Opening the file afresh drops the encoder's lead-in exactly as it did the first time, which a seek would not.
  decoder = Decoder(path, AVMEDIA_TYPE_AUDIO);
  // Tried just once, so a looping file that yields no sound ends instead of being reopened
  // forever.
  decodeFrame();
}

bool Voice::decodeFrame() {
  while (const Frame decoded = decoder.next()) {
    converted.reset(av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = Mixer::SAMPLE_RATE;
    av_channel_layout_default(&converted->ch_layout, Mixer::CHANNELS);
    if (swr_convert_frame(resampler.get(), converted.get(), decoded.get()) < 0) return false;
    unplayed = {reinterpret_cast<const float*>(converted->data[0]),
                static_cast<std::size_t>(converted->nb_samples) * Mixer::CHANNELS};
    // The resampler may hold samples back and give none for a frame; the next one is then tried.
    if (!unplayed.empty()) return true;
  }
  return false;
}

}  // namespace platform
