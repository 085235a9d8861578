/*
 * Ties the tutorial state to the guide's lifetime: the constructor sets the flag and dims the
 * game, and the destructor clears it and brings back buttons, banners and memo pad. However the
 * guide is removed, play resumes.
 */
#include "overlays/GuideLayer.h"

#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "overlays/MemoManager.h"

GuideLayer::GuideLayer(const std::string& layoutName, const char* firstCard) : Overlay(layoutName) {
  GameManager::getInstance().setTutorialFlg(true);
  run(fadeTo(1, DIMMED).easeInOut());
  layout.child(firstCard).run(sequence(delay(1), fadeIn(1)).easeInOut());
}

GuideLayer::~GuideLayer() {
  GameManager::getInstance().setTutorialFlg(false);
  GameManager::getInstance().showButtons();
  NativeLauncher::showHeaderBanner();
  NativeLauncher::showFooterBanner();
  MemoManager::canShowMemo = true;
}

void GuideLayer::fadeAway(float seconds) {
  blockTouches(seconds);
  layout.run(fadeOut(seconds));
  // The dimming may still be running, and would work against this fade if it were not stopped.
  stopActions().run(fadeOut(seconds), removeSelf());
}
