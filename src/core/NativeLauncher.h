#pragma once

#include <string>

/// The game's calls to the app around it. When the host lacks a method, the call does nothing and answers false or 0.
namespace NativeLauncher {

void jumpUrl(const std::string& url);
/// Schedules the one local notification. The host decides when it fires, so both numbers are ignored.
void push(int delay, const std::string& text, int id);
void cancel();
void createView(float seconds);
/// Only when the player has vibration switched on.
void vibration();
void showReviewAlart();
/// The height of the strip of the design frame that lies above the screen, and equally below it.
float getFrameOutHeight();
void setMultipleTouchEnabled(bool on);
bool isTablet();

// The game shows no advertisement, so "showing" a banner hides it too.
bool usePersonalizedAds();
void hideHeaderBanner();
void hideFooterBanner();
inline void showHeaderBanner() {
  hideHeaderBanner();
}
inline void showFooterBanner() {
  hideFooterBanner();
}
bool isFinishRewardedVideoAd();
void setRewardedVideoAdFlg(bool value);

// No host has anything to do for these.
inline bool isPhoneX() {
  return false;
}
inline void setupNotification() {}
inline void hideNativeAdvance() {}
inline void requestRewardAd(const std::string& /*unitId*/) {}

}  // namespace NativeLauncher
