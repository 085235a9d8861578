/*
 * Plays the ending and walks the player out of it. The constructor records the clear and starts a
 * slow zoom, settle then frames the picture and brings in the closing words, and from there each
 * tap on the words goes through showNextLayer. The next field holds the step to come, and each
 * step sets its successor before it acts.
 */
#include "scenes/ClearScene.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "core/Play.h"
#include "core/ProgressManager.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "core/SoundManager.h"
#include "engine/Layout.h"
#include "overlays/BonusListLayer.h"
#include "scenes/FrameLayer.h"

namespace Names = Constants::ClearScene;

// allFound must be declared before next, and layout before picture and closingWords, since each of
// these is built from the earlier one.
ClearScene::ClearScene()
    : allFound(BonusListLayer::isAllFound()),
      next(allFound ? Next::ReviewPrompt : Next::BonusNotice),
      layout(add(engine::loadLayout(Names::NAME))),
      picture(layout.child(Names::BACKGROUND)),
      closingWords(layout.child<Image>(Names::SENTENCE)) {
  closingWords.setPicture("clear" + SentenceManager::getInstance().getKey() + ".png");
  closingWords.setY(NativeLauncher::getFrameOutHeight()).onTap([this] { showNextLayer(); });
  // The zoom ends after 2 + 8 = 10 seconds, and settle adds 2 + 1 before it enables the words, so
  // taps count from about the thirteenth second.
  picture.run(delay(2), scaleTo(8, isTablet() ? 0.35f : 0.5f), [this] { settle(); });

  GameManager::getInstance().isButtonHidden = false;
  NativeLauncher::hideHeaderBanner();
  NativeLauncher::hideFooterBanner();
  complete(ConditionType::StoryCleared);
  ProgressManager::getInstance().resetGingerBread();
  // The music fades on the current scene, which is this one only once it has been built.
  run([] { SoundManager::getInstance().stopMusic(); }, delay(2),
      [] { SoundManager::getInstance().play(fileName::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME); });
}

void ClearScene::settle() {
  const auto frame = [](Vec2 position, float scale) { return together(moveTo(0.2f, position), scaleTo(0.2f, scale)); };
  const Action onTheCandies = frame({-225, 11.5f}, 1.117f);
  const Action onTheTraveller = frame({320, 357}, isTablet() ? 0.9f : 1.112f);
  picture.run(allFound ? onTheCandies : onTheTraveller);
  closingWords.run(delay(2), fadeIn(1), [this] { closingWords.setTouchEnabled(true); });
}

void ClearScene::showNextLayer() {
  // With finds still missing, three taps lead through the notice and the review prompt to the
  // title; with all found, the notice is left out and two are enough.
  switch (next) {
    case Next::BonusNotice:
      next = Next::ReviewPrompt;
      return showBonusNotice();
    case Next::ReviewPrompt:
      next = Next::Title;
      takeABow();
      return NativeLauncher::showReviewAlart();
    case Next::Title:
      return sceneTransition();
  }
}

void ClearScene::showBonusNotice() {
  const auto notice = FrameLayer::createWithText(FrameLayer::FrameType::OK_BUTTON, sentence(SentenceType::BonusStage),
                                                 FrameLayer::fileName::WARNING);
  notice->hideBorder();
  notice->show();
}

void ClearScene::takeABow() {
  GameManager::getInstance().showParticle(closingWords.screenBox().center(), "alice.plist", 1, false);
  closingWords.run(scaleTo(0.12f, 1.1f).easeOut(), scaleTo(0.25f, 1).easeInOut());
  // The cue gives way to the home sign, because the next tap goes to the title.
  closingWords.child("cue").run(fadeOut(0.2f));
  closingWords.child("home").run(fadeIn(0.4f));
}

void ClearScene::sceneTransition() {
  SoundManager::getInstance().stopMusic();
  SceneManager::getInstance().sceneWithFade(SceneType::TITLE);
}
