/*
 * Splits a text into blocks and types the current one on a timer that holder runs. The method type
 * steps the block until a page ends; awaitTap then stops the timer and blinks the indicator. A tap
 * fills the page being typed, resumes after a full page, or leaves a finished block for the next
 * one. After the last block, finish removes the window and hands over to the opening or brings the
 * game's buttons back.
 */
#include "overlays/toolkit/SentenceLayer.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "scenes/GameScene.h"
#include "scenes/Opening.h"

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr Size WINDOW = engine::Stage::SIZE;

float typingInterval() {
  using enum engine::Language;
  const engine::Language language = engine::device().language();
  return language == Japanese || language == Korean || language == Chinese ? 0.1f : 0.05f;
}

// Null unless the second object layer of the current game scene is an Opening. Callers take null
// to mean an ordinary message.
Opening* openingBehind() {
  const GameScene* scene = GameScene::current();
  if (scene == nullptr || scene->getObjectLayers().size() < 2) return nullptr;
  return dynamic_cast<Opening*>(scene->getObjectLayers()[1]);
}

}  // namespace

SentenceLayer::SentenceLayer(const std::string& text, const std::string& separator)
    : BaseLayer(Color::BLACK.withAlpha(191)),
      indicator(createButton({WINDOW.width * 0.8f, 150})),
      closeButton(createButton({WINDOW.width * 0.5f, WINDOW.height * 0.05f})),
      readAgainButton(createButton({WINDOW.width * 0.2f, WINDOW.height * 0.06f})),
      holder(add(std::make_shared<Node>()).setY(100)) {
  setSize({WINDOW.width, 300}).setY(NativeLauncher::getFrameOutHeight()).setSwallowTouches(false);
  // A picture, because the default font has no "▽".
  indicator.setSizedByPicture(true).setPicture("icon_next_page.png");
  closeButton.title().setFontSize(28).setText("閉じる");
  readAgainButton.setSizedByPicture(true).setPicture(Constants::ImageFileName::AGAIN);
  for (Button* button : {&closeButton, &readAgainButton}) button->onTap([button] { button->setVisible(false); });
  setText(text, separator);
  GameManager::getInstance().hiddenButtons();
}

Button& SentenceLayer::createButton(Vec2 position) {
  Button& button = add(std::make_shared<Button>());
  button.setSize({120, 48}).setAnchor({0.5f, 1}).setPosition(position).setOpacity(0).setTouchEnabled(false);
  return button;
}

void SentenceLayer::setText(const std::string& text, const std::string& separator) {
  for (const std::string& piece : engine::split(text, separator)) {
    // The list holds plain pointers, which are good only while holder keeps its children.
    blocks.push_back(&holder.add(PageLayer::createWithText(piece)));
  }
  startTyping(FADE_SECONDS);
}

void SentenceLayer::startTyping(float firstDelay) {
  // The old timer has to go first, or two would type at once and double the speed.
  holder.stopActions().run(delay(firstDelay), forever([this] { type(); }, delay(typingInterval())));
}

void SentenceLayer::type() {
  if (!block().isFinishAnimete()) block().runAnimation();
  // Asked again after the step, because that step may have ended the page.
  if (!block().isRunningAnimete()) awaitTap(0.5f);
}

void SentenceLayer::awaitTap(float blinkOutSeconds) {
  holder.stopActions();
  indicator.run(forever(fadeIn(FADE_SECONDS + 0.1f), fadeOut(blinkOutSeconds)));
}

void SentenceLayer::onTouchBegan() {
  indicator.stopActions().setOpacity(0);
  // This test comes first because a finished block is not running either, and would otherwise be
  // typed again from its first page.
  if (block().isFinishAnimete()) {
    blockIndex + 1 < blocks.size() ? showNextBlock() : finish();
  } else if (block().isRunningAnimete()) {
    block().runAnimationAll();
    awaitTap(FADE_SECONDS);
  } else {
    startTyping(typingInterval());
  }
}

void SentenceLayer::showNextBlock() {
  Opening* opening = openingBehind();
  if (opening != nullptr) opening->after(0.5f, [opening] { opening->skipPanel(); });
  // It fades whichever block is current, so it must run before the index moves.
  runSlideAnimation();
  ++blockIndex;
  // The panel turns only half a second later, so this is still the index of the old one. Leaving
  // panel 1 blocks touches for 4 seconds, and typing starts after 4.5.
  const float pause = opening != nullptr && opening->getPanelIndex() == 1 ? 4 : 0.5f;
  blockTouches(pause);
  startTyping(0.5f + pause);
}

void SentenceLayer::runSlideAnimation() {
  constexpr float SWEEP_SECONDS = 0.5f;
  float characterCount = 0;
  for (const PageLayer::Page& page : block().getLabel()) characterCount += static_cast<float>(page.size());
  // The last characters go first, and later pages faster.
  float lead = 0;
  for (const PageLayer::Page& page : block().getLabel()) {
    // With two pages of 10 characters, the lead is 0.025 seconds on the first and 0.05 on the
    // second. Their tenth characters then wait 0.275 and 0.05 seconds, while the first of each
    // waits 0.5.
    lead += SWEEP_SECONDS / characterCount;
    float wait = SWEEP_SECONDS;
    for (Label* label : page) {
      label->run(delay(std::max(0.f, wait)), fadeOut(FADE_SECONDS));
      wait -= lead;
    }
  }
}

void SentenceLayer::finish() {
  removeFromParent();
  if (Opening* opening = openingBehind()) return opening->skip();
  ignoreInput(0.5f);
  // The scene runs this delay, as the window has already left its parent.
  currentScene().after(0.5f, [] { GameManager::getInstance().showButtons(); });
}

void SentenceLayer::readAgain() {
  blockIndex = 0;
  for (Button* button : {&closeButton, &readAgainButton}) button->run(fadeOut(FADE_SECONDS));
  for (PageLayer* each : blocks) each->reset();
  startTyping(FADE_SECONDS);
}

void SentenceLayer::close() {
  // A block without pages finishes at its next step.
  for (PageLayer* each : blocks) each->release();
  closeButton.setVisible(false);
}
