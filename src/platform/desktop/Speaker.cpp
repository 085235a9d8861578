/*
 * Lets SDL pull samples from the mixer through a callback or, when no device opened, has the
 * engine's steps pull and drop them instead. In a given run just one of the two drives the mixer.
 */
#include "platform/desktop/Speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "engine/Stage.h"

namespace platform {
namespace {

/// Discards the standard error stream while it lives: ALSA prints a page of complaints when there is no sound card.
class MutedErrors {
 public:
  MutedErrors() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }
  ~MutedErrors() {
    ::dup2(original, STDERR_FILENO);
    ::close(original);
  }

 private:
  // Initialised before the constructor's body runs, so it saves the real stream before `dup2`
  // replaces it.
  int original = ::dup(STDERR_FILENO);
};

void fillBuffer(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : mixer(mixer) {
  const SDL_AudioSpec format{.freq = Mixer::SAMPLE_RATE,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::CHANNELS,
                             .samples = 1024,
                             .callback = fillBuffer,
                             .userdata = &mixer};
  const MutedErrors muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  setPaused(false);
}

Speaker::~Speaker() {
  // Closing the device ends the callbacks, so the mixer must outlive this object.
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::step() {
  if (device != 0) return;
  // One step's worth of samples: at a rate of 48000, 60 steps a second and 2 channels it would be
  // 1600 floats.
  std::array<float, Mixer::SAMPLE_RATE / engine::Stage::STEPS_PER_SECOND * Mixer::CHANNELS> unheard{};
  mixer.mix(unheard);
}

void Speaker::setPaused(bool paused) {
  SDL_PauseAudioDevice(device, paused);
}

}  // namespace platform
