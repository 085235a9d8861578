/*
 * Shows three switches and keeps no state of its own: the stored settings are the state. The name
 * of a switch's node picks its setting, so the names in the layout must match those compared here.
 * A tap runs flip, which lets setFlg store the opposite value, reads it back with getFlg and moves
 * the knob to suit.
 */
#include "overlays/SettingLayer.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/NativeLauncher.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Names = Constants::SettingLayer;

namespace {

constexpr auto VIB = "vib";
constexpr int FULL_VOLUME = 100;

// Turns 0 into 100 and any other volume into 0, so this layer stores no value in between.
int flipped(int volume) {
  return volume == 0 ? FULL_VOLUME : 0;
}

Vec2 knobPosition(bool on) {
  return {on ? 143.f : 55.f, 61.5f};
}

}  // namespace

SettingLayer::SettingLayer() : Overlay(Names::NAME) {
  raiseOnPhones();
  const Node& panel = layout.child("panel").setScale(isTablet() ? 0.8f : 1);
  setupButton(panel.child(Names::BGM), SentenceType::SettingMusic);
  setupButton(panel.child(Names::SE), SentenceType::SettingEffects);
  setupButton(panel.child(VIB), SentenceType::SettingVibration);
  setLabel(layout.child(Names::CLOSE), SentenceType::Close);
  setWidgetEvent(layout.child(Names::CLOSE), [this] {
    playEffect(fileName::NO_BTN);
    removeFromParent();
  });
}

// A volume reads as on only at exactly 100. A name that is none of the three reads as off.
bool SettingLayer::getFlg(const std::string& name) {
  const DataManager& data = DataManager::getInstance();
  if (name == Names::BGM) return data.getBgmVolume() == FULL_VOLUME;
  if (name == Names::SE) return data.getSeVolume() == FULL_VOLUME;
  return name == VIB && data.isVib();
}

// A name that is none of the three changes nothing.
void SettingLayer::setFlg(const std::string& name) {
  DataManager& data = DataManager::getInstance();
  if (name == Names::BGM) {
    data.saveBgmVolume(flipped(data.getBgmVolume()));
    // Must follow the save, because getFlg reads the stored volume. When 0 has just become 100,
    // the music gets the volume that SoundManager applies, not the stored 100.
    engine::audio().setMusicVolume(getFlg(name) ? SoundManager::getInstance().getAppliedBgmVolume() : 0);
  } else if (name == Names::SE) {
    data.saveSeVolume(flipped(data.getSeVolume()));
    engine::log(std::to_string(data.getSeVolume()));
  } else if (name == VIB) {
    data.saveVibFlg(!data.isVib());
  }
}

void SettingLayer::setupButton(Node& toggle, SentenceType caption) {
  const bool on = getFlg(toggle.name());
  toggle.child("on").setVisible(on);
  toggle.child("button").setPosition(knobPosition(on));
  setCaption(toggle, "image", caption);
  setWidgetEvent(toggle, [&toggle] { flip(toggle); });
}

void SettingLayer::flip(Node& toggle) {
  constexpr float SLIDE_SECONDS = 0.2f;
  setFlg(toggle.name());
  NativeLauncher::vibration();
  // Read again after the change, so that the sound, the "on" picture and the knob all follow what
  // was really stored.
  const bool on = getFlg(toggle.name());
  playEffect(on ? fileName::SE_ON : fileName::SE_OFF, 0.5f);
  // The switch takes no touches for the 0.2 s of the slide, so a second tap cannot start another
  // slide halfway.
  toggle.setTouchEnabled(false).after(SLIDE_SECONDS, [&toggle] { toggle.setTouchEnabled(true); });
  toggle.child("on").setVisible(on);
  toggle.child("button").run(moveTo(SLIDE_SECONDS, knobPosition(on)).easeInOut());
}
