/*
 * Works by two routes: blockers and particle bursts are added to currentScene() and timed by its
 * after(), while buttons, rain and blossom are passed to playScreen() and skipped when that is
 * null. Two pieces of state link the calls: a weak pointer to the shared blocker, and the flag
 * that keeps timed button hides from stacking.
 */
#include "core/GameManager.h"

#include "core/BaseLayer.h"
#include "core/Play.h"
#include "core/SceneManager.h"
#include "engine/Particles.h"

namespace {

// The timer's copy of the pointer keeps the node alive until it is removed, even if something else
// has detached it earlier.
Node& addForAWhile(const Ptr<Node>& node, float seconds) {
  currentScene().after(seconds, [node] { node->removeFromParent(); });
  return currentScene().add(node);
}

}  // namespace

void GameManager::beginIgnoringInteractionEvents() {
  const auto blocker = touchBlockLayer.lock();
  // A blocker from another scene may still be alive but does not cover this one, so only one whose
  // parent is the current scene counts.
  if (blocker && blocker->parent() == &currentScene()) return;
  touchBlockLayer = Node::weak(currentScene().add(BaseLayer::createBlocker()));
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
  beginIgnoringInteractionEvents();
  // No timer is cancelled. A 3 s block joined after 1 s by a 0.5 s one lifts at 1.5 s, and the
  // first timer still fires at 3 s, lifting whatever shared blocker lies there by then.
  currentScene().after(seconds, [this] { endIgnoringInteractionEvents(); });
}

void GameManager::endIgnoringInteractionEvents() {
  if (const auto blocker = touchBlockLayer.lock()) blocker->removeFromParent();
  touchBlockLayer.reset();
}

void GameManager::createTouchBlockLayer(float seconds) {
  addForAWhile(BaseLayer::createBlocker(), seconds);
}

void GameManager::hiddenButtons() {
  if (playScreen() == nullptr) return;
  playScreen()->hiddenButtons();
  isButtonHidden = true;
}

void GameManager::hiddenButtons(float seconds) {
  // The untimed hide sets the flag too, so a timed hide requested during it starts no timer that
  // would bring the buttons back early.
  if (isButtonHidden || playScreen() == nullptr) return;
  hiddenButtons();
  currentScene().after(seconds, [this, screen = playScreen()] {
    screen->showButtons();
    isButtonHidden = false;
  });
}

void GameManager::showButtons() {
  if (playScreen() == nullptr) return;
  playScreen()->showButtons();
  isButtonHidden = false;
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
  if (PlayScreen* screen = playScreen()) screen->setTouchBlockEnabled(enabled);
}

void GameManager::showParticle() {
  if (PlayScreen* screen = playScreen(); screen && !isDone(ConditionType::RainStopped)) screen->setRainInFront(true);
}

void GameManager::hiddenParticle() {
  if (PlayScreen* screen = playScreen()) screen->setRainInFront(false);
}

void GameManager::showCherryBlossom() {
  if (PlayScreen* screen = playScreen()) screen->showCherryBlossom();
}

void GameManager::hideCherryBlossom() {
  if (PlayScreen* screen = playScreen()) screen->hideCherryBlossom();
}

Node& GameManager::showParticle(Vec2 position, const std::string& plistFile, float scale, bool additive) {
  const auto burst = Particles::create(plistFile);
  burst->setAdditive(additive);
  return addForAWhile(burst, 2).setPosition(position).setScale(scale);
}
