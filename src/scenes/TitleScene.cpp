/*
 * Builds the title screen and leads from it into the game. The constructor places the title and
 * starts a chain in which reveal lifts the veil, showTitleName fades the title in, and awaitTap
 * then turns the veil's touches on. The veil is thus first a cover and later the surface to tap,
 * and its tap starts sceneTransition.
 */
#include "scenes/TitleScene.h"

#include "core/AdManager.h"
#include "core/Animator.h"
#include "core/BaseLayer.h"
#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "core/SentenceManager.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "overlays/LineAt.h"
#include "overlays/MemoManager.h"

namespace Names = Constants::TitleScene;

TitleScene::TitleScene()
    : layout(add(engine::loadLayout(Names::NAME))),
      titleName(layout.child<Image>(Names::TITLE_NAME)),
      veil(layout.child(Names::FADE)) {
  AdManager::getInstance();
  MemoManager::canShowMemo = false;
  for (const char* trophy : {Names::CHALLENGE, Names::TITLE_CHANGE, ObjectConstants::ObjectName::OBJ}) {
    layout.child(trophy).setVisible(isBonusStage());
  }
  placeTitleName();
  reveal();
  NativeLauncher::hideHeaderBanner();
  NativeLauncher::hideFooterBanner();
  engine::preferences().setBool(DataManager::IS_REVIEW, false);
}

// Both shifts are relative to the layout's y, so this should run once. For a key other than
// "Japanese", a y of 800 and a frame-out of 50 give 800 + 100 - 50 = 850.
void TitleScene::placeTitleName() {
  if (const std::string key = SentenceManager::getInstance().getKey(); key != "Japanese") {
    titleName.setPicture("title" + key + ".png").setSize({437, 198}).setY(titleName.y() + 100);
  }
  titleName.setScale(compactScale()).setY(titleName.y() - NativeLauncher::getFrameOutHeight());
}

void TitleScene::reveal() {
  const bool followsAScene = SceneManager::getInstance().currentSceneAs<Vorn::Scene>() != nullptr;
  veil.onTap([this] { sceneTransition(SceneType::GAME); });
  veil.setOpaque(true).run(delay(followsAScene ? 2 : 0), fadeOut(2), [this] { showTitleName(); });
}

void TitleScene::showTitleName() {
  layout.child(Names::CHALLENGE).run(delay(1), fadeIn(2));
  // The extra 0.2 seconds before the invitation are left out once isShowLineAt is true.
  titleName.run(
      delay(1), fadeIn(2).easeInOut(), delay(DataManager::getInstance().isShowLineAt() ? 0 : 0.2f),
      [this] { inviteToFollow(); }, delay(0.2f), [this] { awaitTap(); });
}

void TitleScene::inviteToFollow() {
  using enum engine::Language;
  const engine::Language language = engine::device().language();
  const bool knowsTheService = language == Japanese || language == Korean || language == Chinese;
  if (knowsTheService && !DataManager::getInstance().isShowLineAt()) add(LineAt::create());
}

// Raises the prompt from where it stands, so a second call would move it again.
void TitleScene::awaitTap() {
  veil.setTouchEnabled(true);
  Node& prompt = layout.child(ObjectConstants::ObjectName::START);
  prompt.setY(prompt.y() + NativeLauncher::getFrameOutHeight());
  prompt.run(forever(fadeIn(0.7f), delay(0.5f), fadeTo(0.7f, 110)));
}

void TitleScene::sceneTransition(SceneType next) {
  const auto leaveThrough = [next](Color color) {
    // Copies its values, because it runs long after sceneTransition has returned. Both ways out
    // use it, so the ignoring of input begun below is ended once on either.
    return [next, color] {
      GameManager::getInstance().endIgnoringInteractionEvents();
      SceneManager::getInstance().sceneWithFade(next, 2, color);
    };
  };
  GameManager::getInstance().beginIgnoringInteractionEvents();
  Node& cover = add(BaseLayer::create(Color::WHITE.withAlpha(0)));
  Animator& animator = Animator::getInstance();
  if (!animator.canShow(Animator::TITLE_MOVIE)) {
    cover.run(fadeIn(2), leaveThrough(Color::WHITE));
    return;
  }
  animator.showMovie(Animator::TITLE_MOVIE, 30.5f);
  titleName.run(fadeOut(0.2f));
  // The cover turns black early on, so that it matches the fade through black that begins at 30
  // seconds. The scene owns the cover, so the reference outlasts this method.
  after(1, [&cover] { cover.setColor(Color::BLACK).setOpaque(true); });
  after(30, leaveThrough(Color::BLACK));
}
