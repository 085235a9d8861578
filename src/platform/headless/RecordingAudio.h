/*
 * Keeps a log of the music and effects started, along with a small state machine for the music.
 * Each playMusic() call adds an entry and replaces the state, whatever it was before. Clamping
 * keeps the volumes between 0 and 1.
 */
#pragma once

#include <algorithm>

#include "engine/Platform.h"

namespace platform {

struct PlayedSound {
  /// The file's name, without its folder.
  std::string name;
  float volume = 1;
  bool loop = false;

  bool operator==(const PlayedSound&) const = default;
};

/// Notes what would be heard. No sound is decoded, so a track plays until it is stopped.
class RecordingAudio : public engine::Audio {
 public:
  void preloadMusic(const std::string&) override {}
  void playMusic(const std::string& path, bool loop) override {
    // The volume is the one in force at the start; later changes do not touch the entry.
    music.push_back({fileName(path), volume, loop});
    state = State::Playing;
  }
  void pauseMusic() override {
    if (state == State::Playing) state = State::Paused;
  }
  void resumeMusic() override {
    // A stopped track stays stopped, as only a paused one resumes.
    if (state == State::Paused) state = State::Playing;
  }
  void stopMusic() override { state = State::Stopped; }
  bool isMusicPlaying() override { return state == State::Playing; }
  float musicVolume() override { return volume; }
  void setMusicVolume(float level) override { volume = std::clamp(level, 0.f, 1.f); }
  void playEffect(const std::string& path, float level) override {
    effects.push_back({fileName(path), std::clamp(level, 0.f, 1.f)});
  }

  std::vector<PlayedSound> music;
  std::vector<PlayedSound> effects;

 private:
  enum class State { Stopped, Playing, Paused };

  // "sound/a.mp3" gives "a.mp3". Without a slash, npos + 1 wraps to 0 and the whole path is
  // returned.
  static std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

  State state = State::Stopped;
  float volume = 1;
};

}  // namespace platform
