/*
 * Builds the in-game menu and wires its buttons. While the menu lives, the menu flag is set and
 * the memo pad's gate is shut; the destructor clears the flag and sets the gate anew, so both wait
 * for the layer to be destroyed, not just closed. Leaving and restarting ask in a yes/no box
 * first, and both lead to the title scene.
 */
#include "overlays/MenuLayer.h"

#include "core/AdManager.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/ProgressManager.h"
#include "core/SoundManager.h"
#include "overlays/MemoManager.h"
#include "overlays/SettingLayer.h"
#include "scenes/FrameLayer.h"
#include "scenes/GameScene.h"

namespace Names = Constants::MenuLayer;

namespace {

void leaveForTitle() {
  SoundManager::getInstance().stopMusic(1);
  SceneManager::getInstance().sceneWithFade(SceneType::TITLE);
}

// Needs a current game scene, because the statistics are reached through it. They are reset before
// the change to the title scene is requested.
void startOver() {
  GameScene::current()->resetStatistics();
  ProgressManager::getInstance().resetAllData();
  leaveForTitle();
}

// Shows nothing yet: it returns a tap handler that makes a new box on each tap and hands the
// action to that box.
Callback askFirst(SentenceType question, void (*action)()) {
  return [question, action] {
    const auto box =
        FrameLayer::createWithText(FrameLayer::FrameType::YES_NO, sentence(question), FrameLayer::fileName::WARNING);
    box->setTouchEvent(action);
    box->show();
  };
}

}  // namespace

MenuLayer::MenuLayer() : Overlay(Names::NAME) {
  GameManager::getInstance().setMenuLayerFlg(true);
  MemoManager::canShowMemo = false;
  AdManager::getInstance().hideAllPanelView();
  raiseOnPhones();
  playEffect(fileName::YES_BTN);
  run(fadeTo(0.5f, DIMMED));
  setupButtons();
  setupLinks();
}

// The gate follows the view that is open at this moment. It stays shut if there is no scene, no
// object layer, or a layer that does not allow the pad.
MenuLayer::~MenuLayer() {
  GameManager::getInstance().setMenuLayerFlg(false);
  const GameScene* scene = GameScene::current();
  const ObjectLayer* view = scene != nullptr ? scene->getCurrentObjectLayer() : nullptr;
  MemoManager::canShowMemo = view != nullptr && view->allowsMemoPad();
}

void MenuLayer::setupButtons() {
  using enum SentenceType;
  setupButton(Names::CLOSE, Close, fileName::NO_BTN, [this] { close(); });
  setupButton(Names::BACK, MenuTitle, fileName::YES_BTN, askFirst(BackToTitleQuestion, leaveForTitle));
  setupButton(Names::RETRY, MenuRestart, fileName::YES_BTN, askFirst(RestartQuestion, startOver));
  setupButton(Names::HINT, MenuHint, fileName::YES_BTN, [] { ProgressManager::getInstance().provideIncentive(); });
  setupButton(Names::SETTING, MenuSettings, fileName::YES_BTN, [] { currentScene().add(SettingLayer::create()); });
  setupButton(Names::MEMO, MenuMemo, nullptr, [this] { openMemoPad(); });
  setupButton("line", MenuWebsite, nullptr, [] { openLink("DEVELOPER_URL"); });
}

void MenuLayer::setupLinks() {
  constexpr std::pair<const char*, const char*> LINKS[] = {{Names::OTHER_APP, "DEVELOPER_URL"},
                                                           {Names::ABOUT_AS, "DEVELOPER_URL"},
                                                           {Names::SHARE, "SOCIAL_URL"},
                                                           {Names::REVIEW, "REVIEW_URL"}};
  for (const auto& [button, setting] : LINKS) {
    // The handler outlives this loop. It may keep the bare pointer because that points to a string
    // literal.
    layout.child(button).onTap([setting] {
      openLink(setting);
      playEffect(fileName::YES_BTN);
    });
  }
}

void MenuLayer::setupButton(const char* name, SentenceType label, const char* sound, Callback action) {
  setLabel(layout.child(name), label);
  layout.child(name).onTap([sound, action = std::move(action)] {
    // A null sound leaves the button silent here, as for the memo and website buttons.
    if (sound != nullptr) playEffect(sound);
    action();
  });
}

// The request is scheduled on the scene and not on this layer, so that it outlives the menu being
// closed.
void MenuLayer::openMemoPad() {
  close();
  // The gate opens only once the menu is gone.
  currentScene().after(0, MemoManager::show);
}
