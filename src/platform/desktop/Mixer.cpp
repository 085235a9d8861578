/*
 * Keeps the voices that are playing and adds them up whenever `mix` is asked for samples. One
 * mutex guards all the shared state, since `mix` may run on another thread. Voices are opened
 * before the lock is taken, so that opening a file does not hold up the sound.
 */
#include "platform/desktop/Mixer.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/desktop/Voice.h"

namespace platform {
namespace {

/// Beyond this many, the oldest effect gives way.
constexpr std::size_t MOST_EFFECTS = 32;

std::shared_ptr<Voice> openVoice(const std::string& path, bool loop) {
  auto voice = std::make_shared<Voice>(path, loop);
  // A voice that has ended as soon as it is opened has nothing to play. It is still returned, so
  // callers need no null check.
  if (voice->hasEnded()) engine::logError("cannot play \"" + path + "\"");
  return voice;
}

}  // namespace

void Mixer::playMusic(const std::string& path, bool loop) {
  auto voice = openVoice(path, loop);
  const std::scoped_lock lock(mutex);
  music = std::move(voice);
  musicPaused = false;
}

void Mixer::pauseMusic() {
  const std::scoped_lock lock(mutex);
  musicPaused = true;
}

void Mixer::resumeMusic() {
  const std::scoped_lock lock(mutex);
  musicPaused = false;
}

void Mixer::stopMusic() {
  const std::scoped_lock lock(mutex);
  music.reset();
}

bool Mixer::isMusicPlaying() {
  const std::scoped_lock lock(mutex);
  return music && !musicPaused && !music->hasEnded();
}

float Mixer::musicVolume() {
  const std::scoped_lock lock(mutex);
  return musicLevel;
}

void Mixer::setMusicVolume(float volume) {
  const std::scoped_lock lock(mutex);
  musicLevel = std::clamp(volume, 0.f, 1.f);
}

void Mixer::playEffect(const std::string& path, float volume) {
  auto voice = openVoice(path, false);
  const std::scoped_lock lock(mutex);
  // New effects go to the back, so the front is the oldest: the 33rd pushes out the first.
  if (effects.size() == MOST_EFFECTS) effects.erase(effects.begin());
  effects.push_back({std::move(voice), std::clamp(volume, 0.f, 1.f)});
}

std::shared_ptr<Voice> Mixer::playSoundtrack(const std::string& path) {
  // Bypasses `openVoice`, as a movie without sound is no error.
  auto voice = std::make_shared<Voice>(path, false);
  const std::scoped_lock lock(mutex);
  soundtrack = voice;
  return voice;
}

void Mixer::mix(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  const std::scoped_lock lock(mutex);
  if (music && !musicPaused) music->addTo(output, musicLevel);
  if (const auto voice = soundtrack.lock()) voice->addTo(output, 1);
  for (const Effect& effect : effects) effect.voice->addTo(output, effect.volume);
  // Comes after the adding, so an effect's last samples are still heard.
  std::erase_if(effects, [](const Effect& effect) { return effect.voice->hasEnded(); });
  // Voices can add up to more than full scale: 0.8 and 0.7 make 1.5, which becomes 1.
  for (float& sample : output) sample = std::clamp(sample, -1.f, 1.f);
}

}  // namespace platform
