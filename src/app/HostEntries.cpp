/*
 * Passes calls from the surrounding app on to the manager or engine service that handles them, and
 * keeps no state of its own.
 */
#include "app/HostEntries.h"

#include "core/Animator.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/Play.h"
#include "core/ProgressManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "scenes/FrameLayer.h"

void HostEntries::executeCpp(const std::string& text) {
  // The text is only written to the log; nothing in it is run.
  engine::log(text);
}

void HostEntries::provideIncentive() {
  ProgressManager::getInstance().provideIncentive();
}

void HostEntries::showFrameLayer() {
  FrameLayer::warn(MessageConstants::FrameLayer::NOT_HINT_MOVIE);
}

void HostEntries::stopVideo() {
  Animator::getInstance().stopVideo();
}

void HostEntries::showAlert(const std::string& text) {
  engine::device().showMessageBox(text, "");
}

bool HostEntries::isJapan() {
  return isJapanese();
}

void HostEntries::finishPersonalized() {
  DataManager::getInstance().isFinishPersonalized = true;
}
