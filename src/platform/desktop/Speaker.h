#pragma once

#include <cstdint>

#include "platform/desktop/Mixer.h"

namespace platform {

/// Plays the mixer on the audio device. Without one the sounds run their course unheard, so tracks still end on time.
class Speaker {
 public:
  explicit Speaker(Mixer& mixer);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// Call once for each step of the engine.
  void step();
  void setPaused(bool paused);

 private:
  Mixer& mixer;
  /// 0 when there is none.
  std::uint32_t device = 0;
};

}  // namespace platform
