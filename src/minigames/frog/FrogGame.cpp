/*
 * Plays the lily-pad levels. Each setup loads a layout and reads it into `fresh`, which is kept
 * for resets, and `pond`, which the run uses up. A tap on the frog seizes input, then hop and land
 * call each other until the frog is lost or wins. The rules move ahead of the picture: `pond`
 * already holds the result while the frog is still in the air.
 */
#include "minigames/frog/FrogGame.h"

#include <cmath>

#include "core/Constants.h"
#include "engine/Layout.h"

namespace {

using Spot = LilyPond::Spot;

constexpr int LAST_STORY_LEVEL = 3;
constexpr int LAST_LEVEL = 5;
constexpr float CELL_SIZE = 100;
constexpr float POINTING_RIGHT = degreesOf(Heading::Right);
constexpr auto FROG_SITTING = "ObjectLayers/Game/Images/Minigame_kaeru.png";
constexpr auto FROG_JUMPING = "ObjectLayers/Game/Images/Minigame_kaeru 2.png";

Spot spotShownBy(const Node& cell) {
  // The tags are tested first, so start and goal count whether or not they are visible. Visibility
  // only separates pads from water.
  if (cell.tag() == 0) return Spot::Start;
  if (cell.tag() == 1) return Spot::Goal;
  return cell.isVisible() ? Spot::Pad : Spot::Water;
}

}  // namespace

void FrogGame::init() {
  level = levelAtOpening(LAST_STORY_LEVEL, LAST_LEVEL);
  hidePetals();
  if (isBonus) hideItemIcons();
  part(ObjectConstants::ObjectName::TITLE).setVisible(false);
  fillLetterbox();
  setup();
}

void FrogGame::setup() {
  Node& base = part<Node>("base").setScale(1.2f);
  // The name "root" is what board() looks up, so an old board must be gone before setup runs
  // again.
  base.add(engine::loadLayout("FrogGame" + std::to_string(level) + ".csb")).setName("root");
  readPond();
  board().setAnchor({0.5f, 0.5f}).setPosition({320, 320});
  for (Node* pad : padsLeft()) setWidgetEvent(*pad, [pad] { turnPad(*pad); });
  setWidgetEvent(frog(), [this] { startRun(); });
}

// The layout itself gives the board's size. Cells are named from 1 without gaps, and the last one
// must be the upper right corner: with 20 cells and a right edge at 400, there are 4 columns and 5
// rows.
void FrogGame::readPond() {
  int cellCount = 0;
  while (board().find(std::to_string(cellCount + 1)) != nullptr) ++cellCount;
  const Rect lastCell = board().child(cellCount).boundingBox();
  const int columns = static_cast<int>(std::lround(lastCell.right() / CELL_SIZE));
  board().setSize({lastCell.right(), lastCell.top()});

  fresh = {.spots = {columns, cellCount / columns, Spot::Water}, .firstHop = headingOf(frog().rotation())};
  for (int number = 1; number <= cellCount; ++number) {
    const Cell cell = fresh.spots.cellOf(number);
    fresh.spots[cell] = spotShownBy(board().child(number));
    if (fresh.spots[cell] == Spot::Start) fresh.frog = cell;
  }
  pond = fresh;
}

// Follows `pond`, not the layout, so pads that have sunk during a run are left out.
std::vector<Node*> FrogGame::padsLeft() const {
  std::vector<Node*> pads;
  for (int number = 1; number <= pond.spots.count(); ++number) {
    if (pond.spots[pond.spots.cellOf(number)] == Spot::Pad) pads.push_back(&board().child(number));
  }
  return pads;
}

void FrogGame::turnPad(Node& pad) {
  playEffect(fileName::PUZZLE);
  // Touch stays off during the turn, so a second tap cannot start from a slanted angle.
  pad.setTouchEnabled(false).run(rotateBy(0.1f, 90), [&pad] {
    // A turn from 270 ends at 360 and is set to 0. Otherwise the next one would reach 450, which
    // headingOf takes for up while the arrow points right.
    if (pad.rotation() > 270) pad.setRotation(0);
    pad.setTouchEnabled(true);
  });
}

void FrogGame::startRun() {
  seizeInput();
  playEffect(fileName::KAERU);
  hop(pond.firstHop);
}

void FrogGame::hop(Heading heading) {
  // This moves the frog in `pond` and sinks the pad at once, so the animation below heads for the
  // new cell, even one off the board.
  landing = pond.hop(heading);
  changeKaeruTexture();
  frog().run(moveTo(0.5f, centerOf(pond.frog, CELL_SIZE)), delay(0.5f), [this] { land(); });
}

void FrogGame::changeKaeruTexture() {
  playEffect(fileName::KAERU_JUMP);
  frog().setPicture(FROG_JUMPING).after(0.5f, [this] { frog().setPicture(FROG_SITTING); });
}

void FrogGame::land() {
  if (landing == LilyPond::Landing::Pad) {
    Node& pad = cellAt(pond.frog).run(fadeOut(0.5f));
    frog().run(rotateTo(0.1f, pad.rotation()));
    // The pad's drawn angle is the only place where the player's choice is stored.
    hop(headingOf(pad.rotation()));
  } else if (landing == LilyPond::Landing::Lost) {
    restart();
  } else if (level == LAST_STORY_LEVEL || level == LAST_LEVEL) {
    clearAnimation();
  } else {
    levelUp();
  }
}

void FrogGame::restart() {
  playEffect(fileName::DIVING);
  frog().run(fadeOut(0.5f));
  // The pads that were missed blink four times, from 1 to 2.6 seconds, before the curtain at 3.
  for (Node* pad : padsLeft()) pad->run(delay(1), repeat(4, fadeOut(0), delay(0.2f), fadeIn(0), delay(0.2f)));
  after(3, [this] { behindCurtain([this] { resetLevel(); }); });
  after(5, [this] {
    releaseInput();
    frog().run(fadeIn(0.5f));
  });
}

void FrogGame::resetLevel() {
  // This must come first: only then does padsLeft include the sunken pads, which need their
  // opacity back.
  pond = fresh;
  for (Node* pad : padsLeft()) pad->setRotation(POINTING_RIGHT).setOpaque(true);
  frog().setRotation(degreesOf(pond.firstHop)).setPosition(centerOf(pond.frog, CELL_SIZE));
}

void FrogGame::levelUp() {
  playEffect(fileName::KAERU);
  // Records the finished level, then moves on: after level 1 the record is 1 and the level 2.
  saveRecord(level++);
  // The wait grows by 0.1 per cell. With 20 cells the last is gone at 2.1 seconds, and the frog's
  // callback replaces the board at 2.2.
  float wait = 0;
  for (int number = 1; number <= pond.spots.count(); ++number, wait += 0.1f) {
    board().child(number).run(delay(wait), together(scaleTo(0.2f, 0), fadeOut(0.2f)).easeInOut(), removeSelf());
  }
  after(1, releaseInput);
  // Input is free again before the next level is there, and a tap must not start a run on the old one.
  frog().setTouchEnabled(false).run(fadeOut(0.2f), delay(wait), [this] {
    board().removeFromParent();
    setup();
  });
}

void FrogGame::clearAnimation() {
  const bool isLastLevel = level == LAST_LEVEL;
  const float wait = isLastLevel ? 3 : 1;
  playEffect(fileName::KAERU);
  playEffectAfter(wait, fileName::DIVING_WATER);
  after(wait, [this] { finish(); });
  Node& clearPicture = loadClearPicture();
  if (isLastLevel) {
    clearPicture.run(fadeIn(1));
    playEffect(fileName::CLAP);
  } else {
    // The last level is not recorded, so the record stays at 4 and the bonus opens on 5 again.
    saveRecord(level);
  }
}

void FrogGame::finish() {
  complete(ConditionType::FrogGameWon);
  goBack(2);
  releaseInput();
}
