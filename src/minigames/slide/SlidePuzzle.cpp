/*
 * Takes a tier from the lifted lid to the solved picture: setupButtons picks the held arrangement
 * or a random one, setupTiles builds the SlideBoard and its tile images, and a touch moves the
 * tile in both. When a slide settles and the board is correct, clearAnimation leads to the item in
 * the story or to the next tier in the bonus. The arrangement is also kept in currentTiles, which
 * outlives the view, so a reopened puzzle goes on where it was left.
 */
#include "minigames/slide/SlidePuzzle.h"

#include <algorithm>

#include "core/NativeLauncher.h"
#include "core/SentenceManager.h"
#include "engine/Label.h"
#include "engine/Random.h"

namespace {

constexpr int LAST_LEVEL = 5;

/// Takes the lid or a finished tier off the box.
Action liftOff() {
  return sequence(together(rotateTo(0.5f, 90), moveTo(0.5f, {960, 1074})).easeInOut(), disappear());
}

}  // namespace

void SlidePuzzle::init() {
  level = levelAtOpening(1, LAST_LEVEL);
  hideItemIcons();
  setUpHintButton(150);
  hintButton().setVisible(false);
  setItemEvent(ItemType::HouseScrewdriver, part("item"));
  part("item").setVisible(false);
  setWidgetEvent(part("next"), [this] {
    if (level != LAST_LEVEL) next();
  });
  setWidgetEvent(part("lid"), [this] { liftLid(); });
}

void SlidePuzzle::liftLid() {
  const bool holdsPuzzle = isBonus || !isDone(ConditionType::SlidePuzzleWon);
  part("lid").run(liftOff(), [this, holdsPuzzle] { hintButton().setVisible(holdsPuzzle); });
  ignoreInput(0.5f);
  playEffect(fileName::DOOR_CLOSE_LIGHT);
  if (holdsPuzzle) {
    setupButtons();
  } else {
    part("item").setVisible(!isGot(ItemType::HouseScrewdriver));
  }
}

// The mark defaultTiles has size 1, so it cannot match tileCount(), which is 9 at level 1, and a
// random board is drawn.
void SlidePuzzle::setupButtons() {
  // A hint taken after a win leaves a board of the previous size.
  if (std::ssize(*currentTiles) != tileCount()) currentTiles = getRandomNum();
  setupTiles(currentTiles);
  showCard();
}

// A card at y 400, a frame-out height of 50 and a card 500 high give 350 / 500 = 0.7; a card that
// fits keeps its size.
void SlidePuzzle::showCard() const {
  const float roomBelow = card().y() - NativeLauncher::getFrameOutHeight();
  card().setVisible(true).setScale(std::min(1.f, roomBelow / card().size().height));
  for (int number = 1; number <= LAST_LEVEL; ++number) card().child(number).setVisible(number == level);
}

SlideBoard::Arrangement SlidePuzzle::getRandomNum() {
  // The starting -1 lets any row from 1 to 3 through; later draws repeat until the row differs
  // from the last.
  const int previous = lastRandomRow;
  while (lastRandomRow == previous) lastRandomRow = engine::randomBelow(3) + 1;
  return numbersIn("Puzzle_random.csv", lastRandomRow, tileCount());
}

void SlidePuzzle::setupTiles(const SlideBoard::Arrangement& arrangement) {
  board.emplace(arrangement);
  tier().setVisible(true).removeAllChildren();
  for (const int number : arrangement) {
    if (number != board->blank()) addTile(number);
  }
}

void SlidePuzzle::addTile(int number) {
  const std::string name = std::to_string(number);
  Image& tile = tier().add(Image::create(std::to_string(level) + "-" + name + ".jpg")).setSizedByPicture(false);
  tile.setName(name).setTag(number).setSize({tileSize(), tileSize()}).setPosition(positionOf(number));
  tile.setTouchEnabled(true).onTouch([this, number](TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Began && board->canSlide(number)) replaceTile(number);
  });
  Label& label = tile.add(Label::create(name, SentenceManager::DEFAULT_FONT, 20)).setOutline(Color::BLACK, 3);
  label.setName("text").setPosition({12, tileSize() - 12}).setVisible(level > 1 || hintCount > 0);
}

Vec2 SlidePuzzle::positionOf(int tile) const {
  const int place = board->placeOf(tile);
  // Places count down from the top, but cell rows count up from the bottom: with side 3, place 0
  // is {0, 2} and place 8 is {2, 0}.
  return centerOf({place % side(), side() - 1 - place / side()}, tileSize());
}

// The board slides first, since positionOf reads the tile's new place from it. Once a win has
// reset currentTiles, further slides are not stored, so a solved tier does not count as held.
void SlidePuzzle::replaceTile(int number) {
  board->slide(number);
  if (*currentTiles != defaultTiles) currentTiles = board->arrangement();
  ignoreInput(0.1f);
  playEffect(fileName::VANITY_BTN);
  tier().child(number).run(moveTo(0.1f, positionOf(number)).easeInOut(), [this] {
    if (!board->isCorrect()) return;
    playEffect(fileName::CORRECT);
    clearAnimation();
  });
}

void SlidePuzzle::clearAnimation() {
  currentTiles.reset();
  card().setVisible(false);
  hintButton().setVisible(isBonus);
  ignoreInput(level == LAST_LEVEL ? 2 : 1.5f);
  hideButtons(1.5f);
  playEffect(fileName::CORRECT);
  if (level == LAST_LEVEL) {
    playEffect(fileName::CLAP);
    loadClearPicture().run(delay(1), fadeIn(1));
  } else {
    saveRecord(level);
  }
  after(1.5f, [this] {
    part("next").setVisible(isBonus);
    if (!isBonus) dropBoard();
  });
}

void SlidePuzzle::dropBoard() {
  playEffect(fileName::FALL);
  part("item").setVisible(true);
  tier().removeAllChildren();
  complete(ConditionType::SlidePuzzleWon);
}

void SlidePuzzle::next() {
  part("next").setVisible(false);
  // The tiles that fly off must not answer for those of the next board.
  for (const auto& tile : tier().children()) tile->setTouchEnabled(false);
  // tier() depends on level, so the old one must start to lift before the number goes up.
  tier().run(liftOff());
  ++level;
  setupButtons();
}

bool SlidePuzzle::canShowHint() {
  return (!isDone(ConditionType::SlidePuzzleWon) && !part("lid").isVisible()) || isBonusStage();
}

void SlidePuzzle::incentive() {
  if (!board) return;
  // addTile reads this count, so raising it first makes the numbers show at level 1 as well.
  ++*hintCount;
  behindCurtain([this] {
    for (const float wait : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) playEffectAfter(wait, fileName::VANITY_BTN);
    currentTiles = numbersIn("Puzzle_hint.csv", board->hintRow(), tileCount());
    setupTiles(currentTiles);
  });
}
