/*
 * Resolves track and effect names to asset paths and plays them according to the player's
 * settings. A name without an asset is logged and skipped. A fade is a row of delayed steps on the
 * current scene, which count themselves in `fadeCount`.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <array>

#include "core/DataManager.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using engine::audio;

namespace {

constexpr float BGM_HOUSE_VOLUME = 0.3f;
constexpr int FADE_STEPS = 10;

bool loops(const char* track) {
  const std::array<const char*, 6> looping{fileName::BGM_GAME, fileName::ROULETTE,  fileName::BGM_GAME2,
                                           fileName::OPENING,  fileName::BGM_TITLE, fileName::BGM_MINI_GAME_1};
  // This compares addresses, not text, so a track must be passed as its `fileName` constant to be
  // sure to loop.
  return std::ranges::find(looping, track) != looping.end();
}

std::optional<std::string> findSound(const std::string& name) {
  auto path = engine::assets().find(name);
  if (!path) engine::logError("missing sound \"" + name + "\"");
  return path;
}

}  // namespace

SoundManager::SoundManager() {
  for (const char* track : {+fileName::BGM_STAGE_CLEAR, +fileName::BGM_GAME, +fileName::BGM_TITLE}) {
    if (const auto path = findSound(track)) audio().preloadMusic(*path);
  }
}

void SoundManager::play(const char* name, float volume) {
  // Set even when the call is then ignored, whereas `appliedBgmVolume` stays with the running
  // track.
  defaultBgmVolume = volume;
  if (audio().isMusicPlaying()) return;
  const bool isHouseTheme = name == fileName::BGM_GAME && isInHouse();
  const char* track = isHouseTheme ? fileName::BGM_GAME2 : name;
  appliedBgmVolume = isHouseTheme ? BGM_HOUSE_VOLUME : volume;
  // In the house, with the music setting at 50, the main music gets 0.3 * 50 / 100 = 0.15.
  audio().setMusicVolume(appliedBgmVolume * static_cast<float>(DataManager::getInstance().getBgmVolume()) / 100);
  if (const auto path = findSound(track)) audio().playMusic(*path, loops(track));
}

void SoundManager::stopMusic(float seconds) {
  const float step = audio().musicVolume() / FADE_STEPS;
  fadeCount = 0;
  for (int index = 0; index < FADE_STEPS; ++index) {
    currentScene().after(seconds * static_cast<float>(index) / FADE_STEPS, [this, step] { fadeStep(step); });
  }
}

void SoundManager::fadeStep(float step) {
  audio().setMusicVolume(audio().musicVolume() - step);
  engine::log(std::to_string(audio().musicVolume()));
  // Over 1 second the steps come at 0, 0.1 and so on. The ninth, at 0.8, stops the music with
  // about a tenth of the starting volume left.
  if (++fadeCount != FADE_STEPS - 1) return;
  fadeCount = 0;
  audio().stopMusic();
}

void SoundManager::resumptionMusci() {
  audio().resumeMusic();
}

void SoundManager::soundEffect(const char* name, float volume) {
  // The setting is only a switch here: above 0, `volume` is passed on unscaled.
  if (DataManager::getInstance().getSeVolume() == 0) return;
  if (const auto path = findSound(name)) audio().playEffect(*path, volume);
}

void SoundManager::soundEffect(const char* name, float volume, float delay) {
  // Only the pointer is kept, so the name must outlive the delay. The effects setting is read when
  // the sound is due.
  currentScene().after(delay, [this, name, volume] { soundEffect(name, volume); });
}
