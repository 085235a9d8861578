/*
 * Runs the story slideshows and their endings. Each panel starts in nextScene, which sets a timer
 * that leads either to switchPanel behind the curtain, and so back to nextScene, or to finish
 * after the last panel. panelIndex counts the panels begun, so the one on view is panelIndex - 1.
 */
#include "scenes/Opening.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "core/SoundManager.h"
#include "overlays/MemoManager.h"
#include "overlays/TutorialLayer.h"
#include "scenes/GameScene.h"
#include "scenes/SkipButton.h"

namespace {

void stretchSky(float scaleY) {
  Node& sky = GameScene::current()->sky();
  sky.setScale(sky.scaleX(), scaleY);
}

}  // namespace

void Prologue::init() {
  // While this is set, the curtains between the panels do not bring the bars back.
  GameManager::getInstance().isButtonHidden = true;
  for (const char* panel : {"1", "2", "3"}) addFacing(panel);
  letterboxName = letterboxes.front();
  placeSkipButton(skipButton());
  skipButton().run(delay(2), fadeIn(1));
  setWidgetEvent(skipButton(), [this] { skip(); });
  after(1, [this] { nextScene(); });
}

Button& Prologue::skipButton() const {
  return layout().child<Button>("skip");
}

// The pending timer is stopped first, or it could bring the next panel or a second ending.
void Prologue::skip() {
  stopActions();
  finish();
}

// At index 0 no panel has begun, so the first starts without a curtain.
void Prologue::skipPanel() {
  if (panelIndex == std::ssize(points)) return;
  stopActions();
  panelIndex == 0 ? nextScene() : behindCurtain([this] { switchPanel(); });
}

void Prologue::nextScene() {
  // The pan takes 5 seconds and the timer 4, so the panel is still moving during the second in
  // which the curtain falls.
  points.at(panelIndex++)->run(moveBy(5, {-35, 0}));
  after(4, [this] {
    if (panelIndex < std::ssize(points)) return behindCurtain([this] { switchPanel(); });
    GameManager::getInstance().isButtonHidden = false;
    finish();
  });
}

// nextScene has already raised the index: at 1, panel 0 is hidden and panel 1 shown.
void Prologue::switchPanel() {
  points.at(panelIndex - 1)->setVisible(false);
  points.at(panelIndex)->setVisible(true);
  didSwitchTo(panelIndex);
  adjusumentBarSize(letterboxes.at(panelIndex));
  nextScene();
}

// Run this on a node outside the prologue, because goBack takes the prologue away after 3 + 1
// seconds and the last fade still has 3 to go.
Action Prologue::endBehindCurtain(Callback beforeLeaving) const {
  return sequence(fadeIn(3).easeInOut(), delay(1), std::move(beforeLeaving), tied([] { goBack(); }),
                  fadeOut(3).easeInOut());
}

void Opening::init() {
  Prologue::init();
  // Done at the start, so that a skip cannot pass over it.
  DataManager::getInstance().resetGameRecords();
}

void Opening::finish() {
  skipButton().setVisible(false);
  complete(ConditionType::GroveOpeningSeen);
  blockTouches(5);
  // Captures nothing, since the prologue has left the stack by the time it runs.
  const Callback beginPlay = [] {
    currentScene().add(TutorialLayer::create());
    SoundManager::getInstance().play(fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
  };
  currentScene()
      .add(BaseLayer::createBlocker(Color::BLACK.withAlpha(0)))
      .run(endBehindCurtain([] { GameManager::getInstance().isButtonHidden = false; }), beginPlay, removeSelf());
}

void OpeningDuskmere::init() {
  Prologue::init();
  MemoManager::canShowMemo = false;
}

void OpeningDuskmere::didSwitchTo(int panel) {
  if (panel == 1) stretchSky(1.5f);
}

void OpeningDuskmere::finish() {
  complete(ConditionType::HouseOpeningSeen);
  GameScene::current()->itemBar().addItem(ItemType::HouseMatch, false);
  stretchSky(1.08f);
  skipButton().run(fadeOut(1));
  // Covers the whole ending: 3 + 1 + 3 seconds.
  blockTouches(7);
  GameScene::current()->curtain().setColor(Color::BLACK).run(endBehindCurtain(), handOver);
}

void OpeningDuskmere::handOver() {
  GameManager::getInstance().showButtons();
  GameManager::getInstance().endIgnoringInteractionEvents();
  NativeLauncher::showFooterBanner();
  NativeLauncher::showHeaderBanner();
  MemoManager::canShowMemo = true;
}
