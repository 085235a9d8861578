/*
 * Runs the play itself around objectLayers, a stack of views whose back is the one on show. setUp
 * either offers the tutorial or lays the house or the grove at the bottom and schedules the
 * opening and the rest of the start. addObjectLayer and popView then change the stack and fit the
 * arrows and the back button to the new top, while touches, hints and contacts are passed to that
 * top view. Play time and touch count are handed to DataManager when a view closes and when the
 * scene ends.
 */
#include "scenes/GameScene.h"

#include "core/AdManager.h"
#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/NativeLauncher.h"
#include "core/ProgressManager.h"
#include "core/SoundManager.h"
#include "engine/Assets.h"
#include "engine/Layout.h"
#include "overlays/BonusListLayer.h"
#include "overlays/HowToMoveRoom.h"
#include "overlays/ItemListLayer.h"
#include "overlays/MemoManager.h"
#include "scenes/FrameLayer.h"
#include "scenes/Opening.h"
#include "scenes/TutorialSentence.h"

using Direction = ObjectLayer::Direction;
using Role = ObjectLayer::Role;

namespace {

void playSwitchSound() {
  playEffect(fileName::SWITCHNG, 0.5f);
}

bool awaitsHouseOpening() {
  return !isDone(ConditionType::HouseOpeningSeen) && isInHouse();
}

}  // namespace

Ptr<GameScene> GameScene::create(Rooms rooms) {
  // The story never hands this item out, so it is settled before anything reads the table.
  Item& unobtainable = ItemManager::getInstance().getItem(ItemType::OpenLiquorBottle);
  unobtainable.obtainItem();
  unobtainable.use();
  return std::make_shared<GameScene>(std::move(rooms));
}

GameScene::GameScene(Rooms rooms)
    : rooms(std::move(rooms)),
      layout(add(engine::loadLayout(Constants::GameScene::NAME))),
      itemList(header().add(ItemListLayer::create(*this))),
      bonusList(add(BonusListLayer::create(*this))),
      weather(layout),
      playTime(DataManager::getInstance().getTime()),
      touchCount(DataManager::getInstance().getTouchCount()) {}

GameScene::~GameScene() {
  // Named with its class because a destructor does not reach an override in a derived class.
  GameScene::save();
}

void GameScene::init() {
  setUp();
  CsvManager::getInstance().saveAll();
}

void GameScene::setUp() {
  // The scene before may have ended in the middle of a timed hide.
  GameManager::getInstance().isButtonHidden = false;
  hiddenButtons();
  layout.child("image").setColor({27, 28, 76});
  setupButtons();
  setTouchEvent();
  every(0.5f, [this] { rewardUpdate(); });
  if (isBonusStage()) DataManager::getInstance().saveLocation(DataManager::GROVE);
  // Until the tutorial is done no room is added, so the stack stays empty and isViewTouchable
  // turns touches away until the offer is answered.
  if (!isDone(ConditionType::TutorialDone)) {
    after(1, [this] { showFrameLayer(); });
    return;
  }
  setupDefaultRoom();
  // The opening comes after the room, so it lies on top of it; finishStartUp runs later still, at
  // two seconds, and reads the same conditions.
  after(0.1f, [this] { showOpening(); });
  after(2, [this] { finishStartUp(); });
  if (isInGrove()) weather.startPetals();
}

void GameScene::setupDefaultRoom() {
  addObjectLayer(isInHouse() ? rooms.house() : rooms.grove());
}

void GameScene::showOpening() {
  // The grove's opening takes precedence. The house's is considered once the grove's has been
  // seen, so one start shows at most one of them.
  if (!isDone(ConditionType::GroveOpeningSeen)) {
    addObjectLayer(Opening::create());
  } else if (awaitsHouseOpening()) {
    addObjectLayer(OpeningDuskmere::create());
    hiddenButtons();
  }
}

// Sorts the start into cases: a finished bonus stage goes straight to its end, an unseen grove
// opening keeps memos off and starts no music, and otherwise the game music plays. After that
// comes the card about moving, or the banners and memos, unless the house's opening is still to be
// seen.
void GameScene::finishStartUp() {
  // The last run ended between the seventh find and the ending.
  if (isBonusStage() && BonusListLayer::isAllFound()) return bonusList.finishStage();
  setVisibleAds();
  const bool explainsBonusStage = isBonusStage() && !isDone(ConditionType::HowToMoveCardSeen);
  if (!explainsBonusStage && !isDone(ConditionType::GroveOpeningSeen)) {
    MemoManager::canShowMemo = false;
    return;
  }
  SoundManager::getInstance().play(fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
  if (explainsBonusStage) {
    add(HowToMoveRoom::create());
  } else if (!awaitsHouseOpening()) {
    NativeLauncher::showFooterBanner();
    NativeLauncher::showHeaderBanner();
    MemoManager::canShowMemo = true;
  }
}

void GameScene::showFrameLayer() {
  FrameLayer& offer = add(FrameLayer::createWithText(
      FrameLayer::FrameType::YES_NO, sentence(SentenceType::TutorialOffer), FrameLayer::fileName::HINT));
  offer.add(Image::create("night_backdrop.jpg"), -1).setPosition(size().center());
  // Closing it without an answer would leave an empty screen.
  offer.closeButton().setVisible(false);
  // Both buttons go dead at the first answer, so a second tap cannot start another fade.
  const auto answer = [&offer](const char* sound) {
    offer.yesButton().setTouchEnabled(false);
    offer.noButton().setTouchEnabled(false);
    playEffect(sound);
  };
  // Uses the handler of BaseLayer instead of setTouchEvent, which would close the box at once.
  // Here it closes inside the fade's callback, when the tutorial room already stands behind it.
  BaseLayer::setWidgetEvent(offer.yesButton(), [this, &offer, answer] {
    answer(fileName::YES_BTN);
    SceneManager::getInstance().fade([this, &offer] {
      setupTutorial();
      offer.close();
    });
  });
  BaseLayer::setWidgetEvent(offer.noButton(), [answer] {
    answer(fileName::NO_BTN);
    // Must be completed before the scene is loaded again, or the new one would make the same
    // offer.
    complete(ConditionType::TutorialDone);
    SceneManager::getInstance().sceneWithFade(SceneType::GAME);
  });
}

void GameScene::setupTutorial() {
  engine::assets().loadSheet("Tutorial.plist");
  ProgressManager::getInstance().resetAllData();
  addObjectLayer(rooms.tutorial());
  itemList.addItem(ItemType::ScrewdriverShaft, false);
  // Comes after addObjectLayer, which has just set these three buttons for the room.
  setBtnVisble(false, false, false);
  itemList.menuButton().setVisible(false);
  showButtons();
}

void GameScene::addObjectLayer(const Ptr<ObjectLayer>& view) {
  // The view below is hidden and stays in the stack, so popView can show it again. It must be
  // looked up before the push, which makes the new view the current one.
  if (ObjectLayer* below = getCurrentObjectLayer()) below->setVisible(false);
  objectLayers.push_back(&viewHolder().add(view));
  view->setCascadesColor(true);
  AdManager::getInstance().showPanelView();
  changeCherryBlossom();
  // Hubs and openings arrive without a sound, as does any view while the buttons are hidden.
  if (!GameManager::getInstance().isButtonHidden && !view->isHub() && view->role() != Role::Opening) playSwitchSound();
  setBtnVisble(*view);
}

void GameScene::removeObjectLayer(int count) {
  // The bottom view is kept however large the count is, so objectLayers.back() stays valid.
  for (int popped = 0; popped < count && objectLayers.size() > 1; ++popped) popView();
}

// Needs at least two views, which removeObjectLayer checks. The view below is shown and reloaded
// before the top one closes, so it is up to date when it is uncovered; the tutorial's views use
// that loadLayer to notice what was done in a close-up.
void GameScene::popView() {
  save();
  ObjectLayer* top = objectLayers.back();
  ObjectLayer& below = **(objectLayers.end() - 2);
  AdManager::getInstance().hideNativeMovie();
  changeCherryBlossom();
  below.setVisible(true);
  below.loadLayer();
  // The top view leaves the stack in this callback, so until it runs the stack still counts that
  // view.
  top->close([this, top] {
    top->removeFromParent();
    std::erase(objectLayers, top);
    AdManager::getInstance().showPanelView();
    setBtnVisble(*objectLayers.back());
  });
}

void GameScene::setupButtons() {
  const float scale = compactScale();
  backButton().setScale(scale);
  leftButton().setScale(scale);
  rightButton().setScale(scale, -scale);
  adjusumentBarSize();
  bonusList.alignWithFooter();
  BaseLayer::setWidgetEvent(backButton(), [this] { goBack(); });
  BaseLayer::setWidgetEvent(leftButton(), [this] { turn(Direction::Previous); });
  BaseLayer::setWidgetEvent(rightButton(), [this] { turn(Direction::Next); });
}

void GameScene::adjusumentBarSize() {
  const float frameOut = NativeLauncher::getFrameOutHeight();
  // A very tall phone keeps its bars clear of its notch and its rounded corners.
  const float inset = !isTablet() && frameOut < 80 ? static_cast<float>(static_cast<int>(45 - frameOut)) : 0;
  // For a phone with frameOut below 80, frameOut cancels out: 30 gives an inset of 15, and 60
  // gives -15, and both put the footer at -55 and the header at 1440. The cast drops a fraction,
  // so uneven values land less than one unit off. At 100 the inset is 0, with the footer at 0 and
  // the header at 1385.
  footer().setY(frameOut - 100 + inset);
  header().setY(1485 - frameOut - inset);
}

void GameScene::goBack() {
  playSwitchSound();
  // Two views close at once when exactly three are open and the middle one asks to be skipped,
  // which leads straight back to the bottom view.
  removeObjectLayer(objectLayers.size() == 3 && objectLayers[1]->isSkippedGoingBack() ? 2 : 1);
}

void GameScene::turn(Direction direction) {
  objectLayers.back()->switchThePoint(direction);
  playSwitchSound();
  // During the tutorial one arrow shows at a time: after turning to the next side just the left
  // one, after turning back just the right one.
  const bool turnsFreely = isDone(ConditionType::TutorialDone);
  leftButton().setVisible(turnsFreely || direction == Direction::Next);
  rightButton().setVisible(turnsFreely || direction == Direction::Previous);
}

void GameScene::setBtnVisble(const ObjectLayer& view) {
  if (isDone(ConditionType::TutorialDone)) {
    // The back button is missing where there is nothing to go back to. The house's hub is such a
    // place outside the bonus stage, but keeps its button during it.
    const bool isBottom = view.role() == Role::GroveHub || (view.role() == Role::HouseHub && !isBonusStage());
    setBtnVisble(view.isHub(), view.isHub(), !isBottom);
    return;
  }
  const bool isRoom = view.role() == Role::TutorialRoom;
  const bool mayTurn = TutorialSentence::count >= TutorialSentence::TurnAround;
  // In the tutorial room, side 1 has the left arrow and side 0 the right one, the latter once the
  // lesson has reached TurnAround. Close-ups have the back button alone.
  setBtnVisble(isRoom && view.getCurrentDirection() == 1, isRoom && view.getCurrentDirection() == 0 && mayTurn,
               !isRoom);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
  leftButton().setVisible(left);
  rightButton().setVisible(right);
  backButton().setVisible(back);
}

void GameScene::setBarsVisible(bool visible) {
  header().setVisible(visible);
  footer().setVisible(visible);
}

void GameScene::setVisibleAds() {
  // While the house's opening is awaited the bars are left as they are; otherwise they show once
  // the grove's opening has been seen.
  if (!awaitsHouseOpening()) setBarsVisible(isDone(ConditionType::GroveOpeningSeen));
}

void GameScene::setTouchBlockEnabled(bool enabled) {
  backButton().setTouchEnabled(enabled);
  // The flag works opposite to the blocker: true lets touches through by switching the blocker
  // off, and false switches it on and the back button off.
  if (Node* blocker = layout.findByTag(0)) blocker->setTouchEnabled(!enabled);
}

void GameScene::setTouchEvent() {
  Interface& input = add(Interface::create());
  input.setScene(this);
  input.setGlobalZ(255);
}

bool GameScene::isViewTouchable() const {
  return !objectLayers.empty() && !GameManager::getInstance().isMenuLayer();
}

void GameScene::touch(Vec2 point) {
  if (!isViewTouchable()) return;
  GameManager& game = GameManager::getInstance();
  game.touchLocation = point;
  // The view is remembered before it gets the touch, because the touch may open another view on
  // top. Later moves and the end still go to the view where the finger went down. The reference is
  // weak, so it does not keep a closed view alive.
  touchedView = Node::weak(*objectLayers.back());
  objectLayers.back()->touch(point);
  swipeStart = point;
  if (!game.isTutorialLayer()) ++touchCount;
}

void GameScene::touchMoved(Vec2 point) {
  if (!isViewTouchable()) return;
  GameManager::getInstance().touchLocation = point;
  if (ObjectLayer* view = viewOfTouch()) view->touchMoved(point);
  // A finger that goes down at x 620 and reaches 570 has moved 50 to the left and counts; at 590
  // it has moved 30 and does not. The memo also needs a point more than 200 below the header's
  // position and no item in hand.
  const bool isSwipeFromRightEdge = swipeStart.x > 600 && swipeStart.x - point.x > 40;
  if (isSwipeFromRightEdge && point.y < header().y() - 200 && !itemList.isHoldingItem) {
    MemoManager::show();
  }
}

void GameScene::touchEnded(Vec2 point) {
  if (!isViewTouchable()) return;
  if (ObjectLayer* view = viewOfTouch()) view->touchEnded(point);
  touchedView.reset();
  // An ended touch shares its clean-up with a cancelled one: the last point is stored and the
  // swipe's start is cleared.
  touchCancelled(point);
}

ObjectLayer* GameScene::viewOfTouch() const {
  const auto view = touchedView.lock();
  // Gives null when the view of the touch is gone or no longer running, and the callers then drop
  // the event.
  return view && view->isRunning() ? view.get() : nullptr;
}

void GameScene::touchCancelled(Vec2 point) {
  GameManager::getInstance().touchLocation = point;
  swipeStart = {};
}

ItemBar& GameScene::itemBar() {
  return itemList;
}

bool GameScene::giveMiniGameHint() {
  ObjectLayer* top = getCurrentObjectLayer();
  // False tells the caller that no hint was given, either because no view is open or because the
  // top one has none to show now.
  if (top == nullptr || !top->canShowHint()) return false;
  top->incentive();
  return true;
}

void GameScene::onContactBegin(const engine::Contact& contact) {
  if (ObjectLayer* top = getCurrentObjectLayer()) top->onContactBegin(contact);
}

void GameScene::rewardUpdate() {
  if (!NativeLauncher::isFinishRewardedVideoAd()) return;
  // Lowered before the reward is given, so the next check, half a second later, does not pay for
  // the same video again.
  NativeLauncher::setRewardedVideoAdFlg(false);
  ProgressManager::getInstance().provideIncentive();
}

void GameScene::save() {
  DataManager::getInstance().saveTime(playTime);
  DataManager::getInstance().saveTouchCount(touchCount);
}
