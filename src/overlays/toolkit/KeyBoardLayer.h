#pragma once

#include "overlays/Overlay.h"

/// A numeric keypad that slides up from the foot of the screen and takes up to six digits.
class KeyBoardLayer : public Overlay {
 public:
  static constexpr auto LAYER_NAME = "KeyBoardLayer.csb";
  static constexpr std::string_view PASSCODE = "283946";

  static Ptr<KeyBoardLayer> create() { return std::make_shared<KeyBoardLayer>(); }
  KeyBoardLayer();

  void show();
  /// Slides out. A full entry that is not the passcode is wiped a second later.
  void close();
  const std::string& typedDigits() const { return digits; }

 private:
  static void setupButton(Node& button, Callback action);
  Action slideTo(float y) const;

  Node& panel;
  std::string digits;
};
