/*
 * Builds the scenes, the hint card and the language picker that the core asks for through
 * `Screens`. Scenes are handed back for the caller to run, while the card and the picker are added
 * straight to the current scene.
 */
#include "app/GameScreens.h"

#include "overlays/HintViewLayer.h"
#include "rooms/house/House.h"
#include "rooms/outdoor/grove/Takeyabu.h"
#include "rooms/tutorial/TutorialRoom.h"
#include "scenes/ClearScene.h"
#include "scenes/CreditScene.h"
#include "scenes/FrameLayer.h"
#include "scenes/GameScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TitleScene.h"

Ptr<Vorn::Scene> GameScreens::createScene(SceneType type) {
  switch (type) {
    case SceneType::SPLASH:
      return SplashScene::create();
    case SceneType::TITLE:
      return TitleScene::create();
    case SceneType::CLEAR:
      return ClearScene::create();
    case SceneType::CREDIT:
      return CreditScene::create();
    case SceneType::GAME:
      // GAME leaves the switch for the return below, which also gives the function a result on the
      // path past the cases.
      break;
  }
  // The rooms go in as factories, so that a room comes into being when one of them is called.
  return GameScene::create({.grove = [] { return Takeyabu::create(); },
                            .house = [] { return House::create(); },
                            .tutorial = [] { return TutorialRoom::create(); }});
}

void GameScreens::showHintCard(const Hint& hint) {
  currentScene().add(HintViewLayer::create(hint), 120);
}

void GameScreens::showScriptPicker(Callback onSimplified, Callback onTraditional) {
  FrameLayer& picker =
      currentScene().add(FrameLayer::createWithText(FrameLayer::FrameType::YES_NO, "Select Language", ""));
  const auto dress = [](Button& button, const char* title) {
    button.setPicture("frame_btn_orange.png").setSize({190, 80});
    button.title().setText(title);
  };
  dress(picker.yesButton(), "簡体");
  dress(picker.noButton(), "繁体");
  // The splash goes on only after a choice.
  picker.closeButton().setVisible(false);
  picker.setTouchEvent(std::move(onSimplified));
  // `onTraditional` is moved into the handler because it must outlive this call; it runs before
  // the picker closes.
  picker.setTouchEventNo([&picker, onTraditional = std::move(onTraditional)] {
    onTraditional();
    picker.close();
  });
}
