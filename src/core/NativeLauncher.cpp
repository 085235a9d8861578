/*
 * Turns game calls into calls on the host app, each found by class, name and type descriptor.
 * Arguments and answers travel as HostValue variants: call() yields an empty one when the method
 * is not found, and answerOf() turns that into a plain default. Callers therefore need no check of
 * their own for what a host supports.
 */
#include "core/NativeLauncher.h"

#include "core/DataManager.h"
#include "engine/Engine.h"

namespace NativeLauncher {
namespace {

constexpr auto ACTIVITY = "AppActivity";
constexpr auto AD_MANAGER = "AdManager";
constexpr int NOTIFICATION_DELAY = 8;
// push() and cancel() must pass the same number, so that the one cancels what the other scheduled.
constexpr int NOTIFICATION_ID = 1;
constexpr float VIBRATION_SECONDS = 0.05f;

// The descriptor follows the JNI notation and has to agree with the arguments: "(F)V" takes a
// float and returns nothing, "()Z" takes nothing and returns a boolean.
engine::HostValue call(const char* className, const char* name, const char* descriptor,
                       const std::vector<engine::HostValue>& arguments = {}) {
  const auto method = engine::host().find(className, name, descriptor);
  return method ? method->call(arguments) : engine::HostValue{};
}

template <typename T>
T answerOf(const engine::HostValue& result) {
  // std::get throws on the wrong alternative, so the type is checked first; an empty or unexpected
  // answer becomes false or 0.
  return std::holds_alternative<T>(result) ? std::get<T>(result) : T{};
}

}  // namespace

void jumpUrl(const std::string& url) {
  call(ACTIVITY, "jumpUrl", "(Ljava/lang/String;)V", {url});
}

void push(int /*delay*/, const std::string& text, int /*id*/) {
  call(ACTIVITY, "push", "(Ljava/lang/String;II)V", {text, NOTIFICATION_DELAY, NOTIFICATION_ID});
}

void cancel() {
  call(ACTIVITY, "deletePush", "(I)V", {NOTIFICATION_ID});
}

void createView(float seconds) {
  call(ACTIVITY, "createView", "(F)V", {seconds});
}

void vibration() {
  const auto method = engine::host().find(ACTIVITY, "vibration", "(F)V");
  // Does its own lookup instead of using call(), so the player's setting is read only when the
  // host can vibrate.
  if (method && DataManager::getInstance().isVib()) method->call({VIBRATION_SECONDS});
}

void showReviewAlart() {
  call(ACTIVITY, "showReviewAlart", "()V");
}

float getFrameOutHeight() {
  return answerOf<float>(call(ACTIVITY, "getFrameOutHeight", "()F"));
}

void setMultipleTouchEnabled(bool on) {
  // Both the stage and the host are told, so that they agree on how many fingers count.
  engine::stage().setMultiTouchEnabled(on);
  call(ACTIVITY, "setMultipleTouchEnabled", "(Z)V", {on});
}

bool isTablet() {
  return answerOf<bool>(call(AD_MANAGER, "isTablet", "()Z"));
}

bool usePersonalizedAds() {
  return answerOf<bool>(call(AD_MANAGER, "usePersonalizedAds", "()Z"));
}

bool isFinishRewardedVideoAd() {
  return answerOf<bool>(call(AD_MANAGER, "isFinishRewardedVideoAd", "()Z"));
}

void hideHeaderBanner() {
  call(AD_MANAGER, "hideHeaderBanner", "()V");
}

void hideFooterBanner() {
  call(AD_MANAGER, "hideFooterBanner", "()V");
}

void setRewardedVideoAdFlg(bool value) {
  call(AD_MANAGER, "setRewardedVideoAdFlg", "(Z)V", {value});
}

}  // namespace NativeLauncher
