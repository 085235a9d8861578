/*
 * Runs the tutorial room, from the first instruction to the start of the story. Close-ups opened
 * here set a flag that loadLayer reads when the player comes back, which moves the lesson on to
 * turning around. The used screwdriver unbars the door, and both escape and skip complete
 * TutorialDone, fade the screen and end in startStory.
 */
#include "rooms/tutorial/TutorialRoom.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "core/ProgressManager.h"
#include "core/SoundManager.h"
#include "rooms/tutorial/TutorialBox.h"
#include "rooms/tutorial/TutorialCorn.h"
#include "scenes/GameScene.h"
#include "scenes/SkipButton.h"
#include "scenes/TutorialSentence.h"

namespace {

void startStory() {
  GameManager::getInstance().endIgnoringInteractionEvents();
  TutorialSentence::count = TutorialSentence::NotStarted;
  SceneManager::getInstance().sceneWithFade(SceneType::GAME);
}

}  // namespace

void TutorialRoom::init() {
  letterboxName.clear();
  addFacing("right");
  setupSkipButton();
  ProgressManager::getInstance().resetAllData();
  SoundManager::getInstance().play(fileName::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);
  onTap("open", [this] { useDoor(); });
  onTapCloseUp("corn", opens<TutorialCorn>());
  onTapCloseUp("box", opens<TutorialBox>());
  after(1, [] {
    TutorialSentence::show(SentenceType::TutorialLookCloser);
    GameScene::current()->rightButton().setVisible(false);
  });
}

void TutorialRoom::setupSkipButton() {
  // The button hangs on the scene, so it stays when this view is hidden beneath a close-up.
  Button& button = currentScene().add(std::make_shared<Button>(), 200);
  button.setPicture(Constants::ImageFileName::CLEAR).setName("skip");
  placeSkipButton(button);
  setWidgetEvent(button, skip);
}

void TutorialRoom::onTapCloseUp(const char* name, Callback open) {
  onTap(name, [this, open = std::move(open)] {
    open();
    hasOpenedCloseUp = true;
  });
}

void TutorialRoom::loadLayer() {
  // A used screwdriver moves the touches from the cob to the door behind it.
  const bool isUnbarred = isUsed(ItemType::TutorialScrewdriver);
  node("corn").setOpaque(isUnbarred).setTouchEnabled(!isUnbarred);
  node("open").setTouchEnabled(isUnbarred);
  node("box").setVisible(!isGot(ItemType::TutorialScrewdriver));
  // Both tests matter: a close-up must have been opened, and the lesson must still stand at
  // LookCloser, or the turning hint would appear too early or out of turn.
  if (hasOpenedCloseUp && TutorialSentence::count == TutorialSentence::LookCloser) {
    TutorialSentence::show(SentenceType::TutorialTurn);
    after(1.5f, [] { GameScene::current()->rightButton().setVisible(true); });
  }
}

void TutorialRoom::useDoor() {
  // The picture's opacity doubles as the door's state: the first tap makes it opaque, which opens
  // the door, and the next tap leaves.
  if (node("open").opacity() > 0) return escape();
  node("open").setOpaque(true);
  playEffect(fileName::DOOR_OPEN);
}

void TutorialRoom::escape() {
  complete(ConditionType::TutorialDone);
  GameManager::getInstance().beginIgnoringInteractionEvents();
  NativeLauncher::hideFooterBanner();
  NativeLauncher::hideHeaderBanner();
  front().setAnchor({0.56f, 0.52f}).setPosition({318.09f, 715.22f}).run(scaleTo(3, 2));
  SoundManager::getInstance().stopMusic(3);
  GameScene::current()->hiddenButtons();
  // One second of waiting and two of fading match the three seconds of the zoom and of the fading
  // music.
  currentScene().add(BaseLayer::createBlocker(Color::WHITE.withAlpha(0))).run(delay(1), fadeIn(2), startStory);
}

void TutorialRoom::skip() {
  // Covers the three seconds of fading and the one of waiting before startStory.
  ignoreInput(4);
  complete(ConditionType::TutorialDone);
  SoundManager::getInstance().stopMusic();
  currentScene()
      .add(BaseLayer::createBlocker(Color::BLACK.withAlpha(0)))
      .run(fadeIn(3).easeInOut(), delay(1), startStory);
}
