#pragma once

#include <mutex>
#include <span>

#include "engine/Platform.h"

namespace platform {

class Voice;

/// Sums the music, the effects and a movie's sound. `mix` may be called from another thread than the rest.
class Mixer : public engine::Audio {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int CHANNELS = 2;

  /// Music is streamed, so there is nothing to load ahead.
  void preloadMusic(const std::string&) override {}
  void playMusic(const std::string& path, bool loop) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override;
  bool isMusicPlaying() override;
  float musicVolume() override;
  void setMusicVolume(float volume) override;
  void playEffect(const std::string& path, float volume) override;
  /// Plays the movie's sound, if it has any, for as long as the result is held.
  std::shared_ptr<Voice> playSoundtrack(const std::string& path);

  /// Fills `output` with the next samples, left and right in turn.
  void mix(std::span<float> output);

 private:
  struct Effect {
    std::shared_ptr<Voice> voice;
    float volume = 1;
  };

  std::mutex mutex;
  std::shared_ptr<Voice> music;
  bool musicPaused = false;
  float musicLevel = 1;
  std::vector<Effect> effects;
  std::weak_ptr<Voice> soundtrack;
};

}  // namespace platform
