/*
 * Lets the player hold a blind up, tie it with the rope, and so start the ending. While a finger
 * holds it without the rope, isBusy makes update() raise it frame by frame; lifting the finger
 * either mixes the rope in or drops the blind. mix() leads to escape(), and from there the
 * daylight node carries the sequence to the clear scene.
 */
#include "rooms/house/kotatsu/HishaBlind.h"

#include "core/Animator.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/NativeLauncher.h"
#include "core/SoundManager.h"
#include "scenes/GameScene.h"

namespace {

constexpr float RAISED_Y = 250;
constexpr float HIGHEST_Y_FOR_ROPE = 150;
/// Units a second, both up and down.
constexpr float BLIND_SPEED = 500;

void showClearScene() {
  // Gives back the input that mix() took away. Both branches of endInDaylight() end here, so input
  // stays off for the whole ending.
  GameManager::getInstance().endIgnoringInteractionEvents();
  SceneManager::getInstance().sceneWithFade(SceneType::CLEAR, 2, Color::WHITE);
}

/// The ending is the daylight's own, for it must come even if the view has gone before the screen is white.
void endInDaylight(Node& daylight) {
  if (!Animator::getInstance().canShow(Animator::ENDING_MOVIE)) return showClearScene();
  daylight.setColor(Color::BLACK);
  Animator::getInstance().showMovie(Animator::ENDING_MOVIE, 20);
  daylight.after(18.5f, showClearScene);
}

}  // namespace

void HishaBlind::init() {
  restPosition = node("blind").position();
  acceptDrop(ItemType::Rope, node("touch"), {.when = [this] { return node("blind").y() <= HIGHEST_Y_FOR_ROPE; }});
  node("touch").onTouch([this](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began) {
      takeHold();
    } else if (phase != TouchPhase::Moved && !tryMix()) {
      letGo();
    }
  });
  startUpdates();
}

void HishaBlind::loadLayer() {
  showWhen({{"uchiwa", isBonusStage()}, {"scanner", !isBonusStage()}});
}

// With the rope selected, a touch merely halts a falling blind, and its height then decides
// whether the rope is accepted. Stopping the actions also keeps a running fall from working
// against update().
void HishaBlind::takeHold() {
  isBusy = !isSelected(ItemType::Rope);
  node("blind").stopActions();
}

void HishaBlind::update(float seconds) {
  Node& blind = node("blind");
  // The limit is tested before the step, so the last frame may overshoot a little: from 249, a
  // frame of 0.02 seconds ends at 259.
  if (isBusy && blind.y() < RAISED_Y) blind.setY(blind.y() + BLIND_SPEED * seconds);
}

void HishaBlind::letGo() {
  Node& blind = node("blind");
  // The time follows from the height, so a blind 200 above its rest falls in 0.4 seconds, and one
  // already at rest takes none.
  blind.stopActions().run(moveTo((blind.y() - restPosition.y) / BLIND_SPEED, restPosition).easeInOut());
  isBusy = false;
}

void HishaBlind::mix() {
  GameManager::getInstance().beginIgnoringInteractionEvents();
  removeItem(ItemType::Rope);
  complete(ConditionType::StoryCleared);
  DataManager::getInstance().saveLocation(DataManager::GROVE);
  GameManager::getInstance().hiddenButtons();
  node("rope").run(fadeIn(1));
  node("blind").run(moveTo(1, {0, RAISED_Y}).easeInOut());
  node("darero").run(delay(2), fadeIn(1), delay(1), [this] { escape(); });
}

void HishaBlind::escape() {
  NativeLauncher::hideFooterBanner();
  NativeLauncher::hideHeaderBanner();
  front().run(scaleTo(5, 2));
  SoundManager::getInstance().stopMusic(5);
  if (GameScene* scene = GameScene::current()) scene->hiddenButtons();
  Node& daylight = currentScene().add(BaseLayer::create(Color::WHITE));
  // The callback may hold a reference to daylight because daylight itself runs it. The wait and
  // the fade add up to 5 seconds, the same as the zoom and the music's fade.
  daylight.setOpacity(0).run(delay(1), fadeIn(4), [&daylight] { endInDaylight(daylight); });
}
