#pragma once

#include "scenes/FrameLayer.h"

/// A Yes/No alert with a large picture, which carries the message for Japanese players.
class HintAlertLayer : public FrameLayer {
 public:
  static constexpr auto EN_YES = "Yes";
  static constexpr auto EN_NO = "No";
  static constexpr auto EN_OK = "OK";

  /// The box is already on screen.
  static Ptr<HintAlertLayer> createWithText(const std::string& message, const std::string& imageFile);
  HintAlertLayer(const std::string& message, const std::string& imageFile);

  void setMessage(const std::string& message);
  void hiddenButtons() { applyKind(FrameType::NO_BUTTONS); }
  void hiddenNoButton();

 private:
  Label& setWords(const std::string& message);
};
