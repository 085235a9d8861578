#pragma once

#include "core/Singleton.h"
#include "core/SoundNames.h"

/// Plays one music track at a time and any number of effects, as the player's settings allow.
class SoundManager : public Singleton<SoundManager> {
 public:
  using fileName = ::fileName;

  static constexpr float BGM_GAME_VOLUME = 1.0f;
  static constexpr float BGM_MINI_GAME_VOLUME = 0.35f;
  static constexpr float BGM_CLEAR_VOLUME = 0.7f;

  SoundManager();

  /// Ignored while a track is playing. In the house, the main music is the house's own.
  void play(const char* name, float volume);
  /// Fades the music out in ten steps on the current scene.
  void stopMusic(float seconds = 1);
  void resumptionMusci();
  /// The factor that the last `play` was given.
  float getDefaultBgmVolume() const { return defaultBgmVolume; }
  /// The factor that the running track really plays at, before the music setting.
  float getAppliedBgmVolume() const { return appliedBgmVolume; }

  void soundEffect(const char* name, float volume);
  void soundEffect(const char* name, float volume, float delay);

 private:
  void fadeStep(float step);

  float defaultBgmVolume = BGM_GAME_VOLUME;
  float appliedBgmVolume = BGM_GAME_VOLUME;
  int fadeCount = 0;
};
