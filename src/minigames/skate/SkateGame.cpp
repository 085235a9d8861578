/*
 * Runs the ice-slide puzzle level by level: setup loads a layout, builds the IceBoard rules from
 * its tags, and adds stones, physics bodies and the swim-in scene. A tap on a stone breaks it in
 * the rules, and a swipe asks the rules where the slide ends and moves the figure there. A slide
 * off the board leads to a restart, while physics contacts cut a slide short at a hole or the
 * goal. The flag playing gates swipes, contacts and hints, and is off during the entrance, a
 * restart and a win.
 */
#include "minigames/skate/SkateGame.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "engine/Layout.h"
#include "engine/Physics.h"

namespace {

using Stone = IceBoard::Stone;

constexpr int LAST_STORY_LEVEL = 3;
constexpr int LAST_LEVEL = 7;
constexpr float ENTRANCE_SECONDS = 8.5f;
/// The cell size at which stones and figures have scale 1.
constexpr float PLAIN_CELL = 130;

enum Category : std::uint32_t { SKATER = 1, GOAL = 2, HOLE = 4 };

void attachBody(Node& node, Category category, std::uint32_t contactMask) {
  SceneManager::getInstance().physics().attach(node, {.box{20, 20}, .category = category, .contactMask = contactMask});
}

// Takes a swipe only when it is nearly straight: (60, 10) gives Right, while (60, 40) gives
// nothing and the finger may go on.
std::optional<Heading> headingOfSwipe(Vec2 swipe) {
  if (std::abs(swipe.y) < 30 && std::abs(swipe.x) > 50) return swipe.x > 0 ? Heading::Right : Heading::Left;
  if (std::abs(swipe.x) < 30 && std::abs(swipe.y) > 50) return swipe.y > 0 ? Heading::Up : Heading::Down;
  return std::nullopt;
}

/// A figure swims across the whole pond and out of sight, then comes back from below to its place.
void swimIn(Node& figure, float firstWait, float returnAt, float returnSeconds) {
  const Vec2 home = figure.position();
  figure.setPosition({320, -400});
  // The first wait, the swim and the second wait add up to 4 seconds, so returnAt counts from the
  // start and must be at least 4, with firstWait at most 2. The skater is home at 6.5 + 1 = 7.5,
  // before ENTRANCE_SECONDS.
  figure.run(delay(firstWait), moveTo(2, {320, 910}), delay(2 - firstWait), moveTo(0, {home.x, -400}),
             delay(returnAt - 4), moveTo(returnSeconds, home));
}

}  // namespace

void SkateGame::init() {
  level = levelAtOpening(LAST_STORY_LEVEL, LAST_LEVEL);
  hideRain();
  shutMemoPad();
  hideItemIcons();
  setUpHintButton(150);
  fillLetterbox();
  SceneManager::getInstance().setGravity({}, 1);
  setup();
}

// The order matters: the layout's tags give the start and goal cells, setUpFigures needs cellSize,
// and setUpStones takes its grid size from ice. Level 1 gives a board of 3 by 3.
void SkateGame::setup() {
  part<Node>("base").add(engine::loadLayout("SkateGame" + std::to_string(level) + ".csb")).setName("root");
  ice = IceBoard(level + 2, skater().tag(), partner().tag());
  cellSize = board().child("obj1").size().width;
  isSliding = false;
  setUpFigures();
  setUpStones();
  setUpHoles();
  startAnimation();
}

void SkateGame::setUpFigures() {
  showStroke("");
  for (Node* figure : {&skater(), &partner()}) figure->setSize({78, 118}).setScale(cellSize / PLAIN_CELL);
  attachBody(skater(), SKATER, GOAL | HOLE);
  attachBody(partner(), GOAL, SKATER);
}

void SkateGame::setUpStones() {
  stones = {ice.stones.columns(), ice.stones.rows(), nullptr};
  for (int number = 1; number <= stones.count(); ++number) {
    const Cell cell = stones.cellOf(number);
    Image& stone = board().add(Image::create("ObjectLayers/Game/Images/Minigame_stone.png"));
    stone.setSizedByPicture(false).setSize({PLAIN_CELL, PLAIN_CELL}).setScale(cellSize / PLAIN_CELL);
    stone.setName(std::to_string(number)).setPosition(centerOf(cell, cellSize)).setOpaque(false).setTouchEnabled(true);
    stone.onTouch([this, cell](TouchPhase phase, const Touch&) { onStoneTouch(cell, phase); });
    stones[cell] = &stone;
  }
}

void SkateGame::setUpHoles() {
  for (int number = 1; Node* hole = board().find("obj" + std::to_string(number)); ++number) {
    hole->setOpaque(false).setColor(Color::BLACK).setScale(0.82f).run(delay(ENTRANCE_SECONDS), fadeIn(0));
    attachBody(*hole, HOLE, SKATER);
  }
}

void SkateGame::startAnimation() {
  GameManager::getInstance().beginIgnoringInteractionEvents();
  hideButtons(ENTRANCE_SECONDS);
  playing = false;
  swimIn(partner(), 1, 5.5f, 1.5f);
  swimIn(skater(), 2, 6.5f, 1);
  const auto stroke = [this](const char* frame) { return sequence([this, frame] { showStroke(frame); }, delay(0.1f)); };
  partner().run(delay(0.4f), repeat(18, stroke("_1"), stroke(""), stroke("_2"), stroke("")));
  after(ENTRANCE_SECONDS, [this] {
    showStones();
    GameManager::getInstance().endIgnoringInteractionEvents();
    playing = true;
  });
}

void SkateGame::showStroke(const std::string& frameSuffix) {
  skater().setPicture("ObjectLayers/View6/Images/SkateGame_3" + frameSuffix + ".png");
  partner().setPicture("ObjectLayers/View6/Images/SkateGame_4" + frameSuffix + ".png");
}

void SkateGame::showStones() {
  for (int number = 1; number <= stones.count(); ++number) {
    const Cell cell = stones.cellOf(number);
    stones[cell]->setVisible(ice.blocks(cell)).setOpaque(ice.blocks(cell));
  }
}

void SkateGame::onStoneTouch(Cell cell, TouchPhase phase) {
  const Vec2 drift = fingerOnScreen() - swipeOrigin;
  if (phase == TouchPhase::Began) isTapValid = true;
  // A slide moves the origin under the finger, which must not turn the swipe back into a tap.
  if (phase == TouchPhase::Moved && (std::abs(drift.x) >= 10 || std::abs(drift.y) >= 10)) isTapValid = false;
  if (phase == TouchPhase::Ended && isTapValid) breakStone(cell, Stone::Broken, 0.2f);
}

void SkateGame::breakStone(Cell cell, Stone result, float volume) {
  ice.stones[cell] = result;
  showStones();
  playEffect(fileName::BREAK_STONE, volume);
}

void SkateGame::touch(Vec2 point) {
  swipeOrigin = point;
}

void SkateGame::touchMoved(Vec2 point) {
  if (!playing || isSliding || point.y <= 0 || point.y >= 1024 || GameManager::getInstance().isMenuLayer()) return;
  if (const auto heading = headingOfSwipe(point - swipeOrigin)) slide(*heading);
}

// The rules move first and the picture follows: ice.skater holds the end cell while the figure is
// still under way. isSliding keeps another swipe from starting out of a cell the figure has not
// reached. A way of 340 takes half a second.
void SkateGame::slide(Heading heading) {
  skater().setRotation(degreesOf(heading));
  const Cell end = ice.endOfSlide(heading);
  if (end == ice.skater) return;
  ice.skater = end;
  isSliding = true;
  const Vec2 target = getNextPosition(end);
  const float seconds = (target - skater().position()).length() / 680;
  ignoreInput(seconds);
  skater().run(moveTo(seconds, target), [this] {
    isSliding = false;
    // A finger still down begins its next swipe here; otherwise the path already used would count
    // again.
    swipeOrigin = fingerOnScreen();
    if (playing && !ice.stones.contains(ice.skater)) restart();
  });
}

// A cell on the board gives its centre, and an index just off it a point well outside: with
// cellSize 130, -230 or 807. The column count serves for rows too, as the board is square.
Vec2 SkateGame::getNextPosition(Cell end) const {
  const auto along = [this](int index, float center) {
    if (index < 0) return -100 - cellSize;
    return index < ice.stones.columns() ? center : 677 + cellSize;
  };
  const Vec2 center = centerOf(end, cellSize);
  return {along(end.column, center.x), along(end.row, center.y)};
}

void SkateGame::onContactBegin(const engine::Contact& contact) {
  // The first contact that counts switches playing off, through clearAnimation or restart, so that
  // further ones do nothing.
  if (!playing) return;
  skater().stopActions();
  if (&contact.first == &partner() || &contact.second == &partner()) {
    clearAnimation();
  } else {
    skater().run(fadeOut(0.5f));
    restart();
  }
}

void SkateGame::restart() {
  playing = false;
  blockTouches(4);
  after(1, [this] { behindCurtain([this] { resetLevel(); }); });
}

void SkateGame::resetLevel() {
  ice.restart();
  showStones();
  skater().stopActions().setOpaque(true).setRotation(0).setPosition(centerOf(ice.skater, cellSize));
  swipeOrigin = fingerOnScreen();
  isSliding = false;
  playing = true;
}

// The breaks start at 2 seconds and follow every 0.5: three stones go at 2, 2.5 and 3, and input
// is held until 3.5. That hold is needed because resetLevel turns playing back on. Stones set to
// None stay away through later restarts.
void SkateGame::incentive() {
  if (!playing) return;
  playing = false;
  hintButton().setVisible(false);
  float wait = 2;
  for (const int number : numbersIn("Skate_hint.csv", 1, level)) {
    after(wait, [this, number] { breakStone(stones.cellOf(number), Stone::None, 0.5f); });
    wait += 0.5f;
  }
  holdInput(wait);
  behindCurtain([this] { resetLevel(); }, 0.5f);
}

void SkateGame::clearAnimation() {
  playing = false;
  // Below the last story level, swimAway takes 2 + 0.2 + 1 + 1 = 4.2 seconds and the next entrance
  // 8.5, so 13 covers both.
  const float pause = level < LAST_STORY_LEVEL ? 13.f : level == LAST_STORY_LEVEL ? 1.f : 5.f;
  blockTouches(pause);
  hideButtons(pause);
  if (level >= (isBonus ? LAST_LEVEL : LAST_STORY_LEVEL)) {
    finalClear();
  } else {
    swimAway();
  }
}

void SkateGame::finalClear() {
  if (!isBonus) saveRecord(level);
  playEffect(isBonus ? fileName::CLAP : fileName::WATER_SPLASH);
  // In the story the picture's fade to 0 serves as a wait of one second; in the bonus it shows for
  // 1 + 3 seconds before the view closes.
  loadClearPicture().run(fadeTo(1, isBonus ? 255 : 0), delay(isBonus ? 3 : 0), [] {
    complete(ConditionType::IceGameWon);
    goBack();
  });
}

void SkateGame::swimAway() {
  for (Node* stone : stones) stone->run(fadeOut(0.2f));
  const Action swimUp = moveBy(1, {0, 800});
  partner().run(delay(1), swimUp);
  skater().run(delay(2), rotateTo(0.2f, 0), swimUp, delay(1), [this] { levelUp(); });
}

// The old root must go before setup adds another of the same name, since board() finds it by path.
// The record gets the level just cleared.
void SkateGame::levelUp() {
  hintButton().setVisible(true);
  part<Node>("base/root").removeFromParent();
  saveRecord(level++);
  setup();
}
