/*
 * Passes advertising requests to `NativeLauncher` and keeps the stage and the music in step with a
 * rewarded video. The stage is paused when a video starts, and runs again once it has finished or
 * failed. Music resumes on failure or on closing.
 */
#include "core/AdManager.h"

#include "core/NativeLauncher.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

AdManager::AdManager() {
  // Set before the request below, so that it is in place when the ad is asked for.
  NativeLauncher::usePersonalizedAds();
  loadAdmobMovieRewardAd();
}

void AdManager::loadAdmobMovieRewardAd() {
  NativeLauncher::requestRewardAd(engine::device().setting(MOVIE_REWARD_ADMOB_ID));
}

void AdManager::hideNativeMovie() {
  constexpr int NO_PANEL = -1;
  engine::log(std::to_string(NO_PANEL));
  NativeLauncher::hideNativeAdvance();
}

void AdManager::showPanelView() {
  // Nothing is shown: during play the native ad is hidden, and elsewhere nothing happens.
  if (playScreen() != nullptr) hideNativeMovie();
}

void AdManager::prepareSuccess(const std::string& appId) {
  engine::log("video ready: " + appId);
}

void AdManager::prepareFailure(const std::string& appId, int code) {
  engine::log("video unavailable: " + appId + ", code " + std::to_string(code));
}

void AdManager::startPlaying(const std::string& appId, const std::string& network) {
  engine::log("video started: " + appId + " from " + network);
  engine::stage().setPaused(true);
}

void AdManager::finishedPlaying(const std::string& appId) {
  engine::log("video finished: " + appId);
  engine::stage().setPaused(false);
}

void AdManager::failedPlaying(const std::string& appId) {
  engine::log("video failed: " + appId);
  engine::stage().setPaused(false);
  engine::audio().resumeMusic();
}

void AdManager::adClose(const std::string& appId) {
  engine::log("video closed: " + appId);
  engine::audio().resumeMusic();
}
