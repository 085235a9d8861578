#pragma once

#include "engine/Host.h"

/// What the game does when the app around it calls.
class HostEntries : public engine::NativeMethods {
 public:
  void executeCpp(const std::string& text) override;
  void provideIncentive() override;
  void showFrameLayer() override;
  void stopVideo() override;
  void showAlert(const std::string& text) override;
  bool isJapan() override;
  void finishPersonalized() override;
};
