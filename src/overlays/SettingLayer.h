#pragma once

#include "overlays/Overlay.h"

/// The switches for music, sound effects and vibration. Each shows and flips the stored setting.
class SettingLayer : public Overlay {
 public:
  static Ptr<SettingLayer> create() { return std::make_shared<SettingLayer>(); }
  SettingLayer();

  /// By the switch's name.
  static bool getFlg(const std::string& name);
  static void setFlg(const std::string& name);

 private:
  static void setupButton(Node& toggle, SentenceType caption);
  static void flip(Node& toggle);
};
