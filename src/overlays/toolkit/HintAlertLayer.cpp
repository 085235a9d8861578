/*
 * Shows a question or notice in a box whose wording depends on the language and on the message.
 * The constructor shuts the memo pad's gate and writes the first message through setWords.
 * setMessage can change it later: it calls setWords again and then swaps the text for a ready-made
 * caption if one matches. Call hiddenNoButton after setMessage, because setWords writes the yes
 * button's title and picture anew.
 */
#include "overlays/toolkit/HintAlertLayer.h"

#include "core/Constants.h"
#include "core/Play.h"
#include "overlays/MemoManager.h"

namespace Messages = MessageConstants::FrameLayer;

// The box is already on show when it is returned.
Ptr<HintAlertLayer> HintAlertLayer::createWithText(const std::string& message, const std::string& imageFile) {
  auto box = std::make_shared<HintAlertLayer>(message, imageFile);
  box->show();
  return box;
}

HintAlertLayer::HintAlertLayer(const std::string& message, const std::string& imageFile)
    : FrameLayer("HintAlertLayer.csb", imageFile) {
  MemoManager::canShowMemo = false;
  setOpaque(true);
  if (!isTablet()) panel.setY(panel.y() + 124.5f);
  panel.child("ad").setVisible(message == "ad");
  setWords(message).setScale(message == Messages::GINGER || message == Messages::EN_GINGER ? 1.2f : 1);
}

// The buttons' pictures belong to Japanese, and the English titles to every other language. The
// label is returned so that callers can go on to scale or hide it.
Label& HintAlertLayer::setWords(const std::string& message) {
  yesButton().title().setText(isJapanese() ? "" : EN_YES);
  noButton().title().setText(isJapanese() ? "" : EN_NO);
  for (const Button* button : {&yesButton(), &noButton()}) button->child("image").setVisible(isJapanese());
  return setText(panel.child<Label>(Constants::FrameLayer::TEXT), isJapanese() ? "" : message);
}

void HintAlertLayer::setMessage(const std::string& message) {
  constexpr std::pair<const char*, const char*> CAPTIONS[] = {{"hint", Messages::HINT_MOVIE},
                                                              {"restart", Messages::NEW_GAME},
                                                              {"item", Messages::ITEM_MAX},
                                                              {"movie", Messages::NOT_HINT_MOVIE},
                                                              {"bonus", Messages::GINGER}};
  // Shown again first, because an earlier message may have hidden it. It stays visible if none of
  // the five captions matches.
  Node& label = setWords(message).setVisible(true);
  for (const auto& [name, caption] : CAPTIONS) {
    // Visits every caption, even after a match, so that the one from an earlier message
    // disappears.
    if (panel.child(name).setVisible(message == caption).isVisible()) label.setVisible(false);
  }
  const bool offersHint = message == Messages::HINT_MOVIE;
  // The hint movie has its own button pictures in any language. This must follow setWords, which
  // has just shown the usual ones for Japanese.
  for (const Button* button : {&yesButton(), &noButton()}) {
    button->child("hint").setVisible(offersHint);
    button->child("image").setVisible(isJapanese() && !offersHint);
  }
}

// The title becomes the English OK in every language, so the yes picture has to go, even in
// Japanese.
void HintAlertLayer::hiddenNoButton() {
  applyKind(FrameType::OK_BUTTON);
  yesButton().title().setText(EN_OK);
  yesButton().child("image").setVisible(false);
}
