/*
 * Shows a hint as a card and counts it. The card's flag in the game manager is raised by the
 * constructor and lowered by the destructor, so it holds until the card is destroyed.
 */
#include "overlays/HintViewLayer.h"

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/Label.h"

namespace Names = Constants::HintViewLayer;

namespace {

/// One hint has another wording for a device that can be tilted.
Hint fittedToDevice(const Hint& hint) {
  constexpr int WITHOUT_TILT = 3060;
  constexpr auto WITH_TILT = "3061";
  // Only hint 3060 is ever exchanged, for 3061, and only where the device can tilt.
  const bool tilts = hint.getHintId() == WITHOUT_TILT && DataManager::getInstance().canAcceleration();
  return tilts ? Hint::createWithId(WITH_TILT) : hint;
}

}  // namespace

HintViewLayer::HintViewLayer(const Hint& hint) : Overlay(Names::NAME) {
  GameManager::getInstance().hintViewFlg = true;
  DataManager& data = DataManager::getInstance();
  // Counts openings rather than different hints: the same hint opened twice adds two.
  data.saveHintCount(data.getHintCount() + 1);
  SoundManager::getInstance().resumptionMusci();
  setOpaque(true);
  raiseOnPhones();

  // Number and text both come from the fitted hint, so a tilting device shows 3061 as the number
  // too.
  const Hint shown = fittedToDevice(hint);
  const Node& card = layout.child(Names::TEXTURE);
  layout.child<Label>("no").setText(std::to_string(shown.getHintId()));
  setText(card.child<Label>(Names::TEXT), shown.readableText());
  setLabel(card.child(Names::CLOSE), SentenceType::Close);
  setWidgetEvent(card.child(Names::CLOSE), [this] { close(); });
}

HintViewLayer::~HintViewLayer() {
  GameManager::getInstance().hintViewFlg = false;
}

void HintViewLayer::close() {
  removeFromParent();
  playEffect(fileName::NO_BTN);
}
