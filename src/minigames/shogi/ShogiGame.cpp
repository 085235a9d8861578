/*
 * Runs the picture puzzle from a table with one row per square. The table is read into `picture`,
 * and each square gets a pawn node under the same index. Taps and hints change `picture` first,
 * then showPawn brings the node and the table in line, and the caller saves. A solved picture is
 * painted and the panel slides away, revealing the item in the story or making room for the next
 * picture in the bonus.
 */
#include "minigames/shogi/ShogiGame.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/Kept.h"
#include "engine/Label.h"
#include "engine/Layout.h"

namespace {

// Levels count from 1 and DATA from 0, so level n is DATA.at(n - 1).
constexpr int LAST_LEVEL = ShogiGame::DATA.size();
constexpr auto STORY_BOARD = "ShogiGame_lid.jpg";
constexpr auto BONUS_BOARD = "_10x10.png";

// The columns of a picture's table.
constexpr auto PLACED = CsvConstants::Keys::Picture::DATA;
constexpr auto GIVEN = "fixed";
constexpr auto SOLUTION = "flg";
constexpr auto COLOR = "color";

CsvData& tableOf(const std::string& name) {
  return CsvManager::getInstance().getCsvData("_" + name + ".csv");
}

// Rows count from 1, so index 0 is row "1". The pawn nodes and the clue nodes use the same
// numbers.
std::string rowId(int index) {
  return std::to_string(index + 1);
}

// A given pawn counts as placed even if its placed column says otherwise. Only the exact text "1"
// sets a flag.
PawnPicture readPicture(const CsvData& table) {
  PawnPicture picture;
  for (int index = 0; index < table.getCount(); ++index) {
    const auto isSet = [&](const char* key) { return table.getValue(rowId(index), key) == "1"; };
    picture.squares.push_back({isSet(PLACED) || isSet(GIVEN), isSet(SOLUTION), isSet(GIVEN)});
  }
  return picture;
}

Color colorOf(const std::string& hexadecimal) {
  const unsigned long value = std::strtoul(hexadecimal.c_str(), nullptr, 16);
  // The cast keeps the lowest eight bits: for "ff8000", a shift of 8 leaves ff80, and the channel
  // is 80.
  const auto channel = [value](unsigned shift) { return static_cast<std::uint8_t>(value >> shift); };
  return {channel(16), channel(8), channel(0)};
}

// Takes back the placed pawns of every picture for a new game. Given pawns have a column of their
// own and stay.
const OnReset clearPawns(KeptUntil::NewGame, [] {
  for (const char* name : ShogiGame::DATA) {
    CsvData& table = tableOf(name);
    for (int index = 0; index < table.getCount(); ++index) table.setValue(rowId(index), PLACED, "0");
  }
});

}  // namespace

void ShogiGame::init() {
  // The story's picture does not fit the bonus board.
  if (isBonus) level = std::max(2, levelAtOpening(1, LAST_LEVEL));
  if (isBonus) hideItemIcons();
  if (isTablet()) front().setScale(0.85f);
  setUpHintButton(220);
  hintButton().setVisible(isBonus || (isGot(ItemType::Pawns) && !isUsed(ItemType::Pawns)));
  onTap("next", [this] {
    if (level != LAST_LEVEL) open();
  });
  setItemEvent(ItemType::Shears, "item");
  node("item").setVisible(false);
  setUpPanel();
}

void ShogiGame::setUpPanel() {
  // Once the story's puzzle is won, no picture is loaded. The closed panel only waits for a tap
  // that slides it open.
  const bool waitsToBeOpened = isDone(ConditionType::PictureLogicGameWon) && !isBonus;
  setWidgetEvent(panel().setTouchEnabled(waitsToBeOpened), [this] { open(); });
  if (isBonus) panel().setPicture(BONUS_BOARD);
  base().setScale(0.96f).setX(base().x() + (isBonus ? 10.f : 5.f));
  if (!waitsToBeOpened) setup(DATA.at(level - 1));
}

void ShogiGame::setup(const std::string& name) {
  // paintPicture finds the clues through the name "root2".
  Node& root = base().add(engine::loadLayout("_" + name + ".csb")).setName("root2");
  Image& board = root.child<Image>("board").setPicture(isBonus ? BONUS_BOARD : STORY_BOARD);
  board.setAnchor({0.5f, 0.5f}).setPosition({320, 320}).setSize({569, 569}).setScale(isBonus ? 1 : 0.98f);
  root.child("back").setVisible(false);
  pictureTable = &tableOf(name);
  pictureTable->output();
  // Must come before setUpPawns, which builds one node for each square read here.
  picture = readPicture(*pictureTable);
  setUpPawns(root.child("sample").setVisible(false));
}

void ShogiGame::setUpPawns(Node& sample) {
  const int side = isBonus ? 10 : 6;
  const Vec2 origin = isBonus ? Vec2{66, 56} : Vec2{69, 62};
  // The hidden sample sets the distance between pawns, so resizing it in the layout moves the
  // whole grid.
  const float pitch = sample.size().width * sample.scale();
  // The old nodes may already be destroyed, and indexes in `pawns` must match those in `picture`.
  pawns.clear();
  for (int index = 0; index < picture.count(); ++index) {
    const PawnPicture::Square& square = picture.squares[index];
    // On the story's board, 6 wide, index 13 is column 1, row 2. Taking off half a pitch turns the
    // cell's center into its lower left corner, where the pawn is anchored.
    const Vec2 corner = centerOf({index % side, index / side}, pitch) - Vec2{pitch, pitch} * 0.5f;
    Node& pawn = base().add(Image::create("syougi14_fuhyou.png")).setName(rowId(index));
    pawn.setAnchor({0, 0}).setPosition(origin + corner).setScale(isBonus ? 0.388f : sample.scale());
    // An empty square holds a transparent pawn, which takes its taps.
    pawn.setOpaque(square.hasPawn).setTouchEnabled(!square.isLocked);
    setWidgetEvent(pawn, [this, index] { tapCell(index); });
    pawns.push_back(&pawn);
  }
}

void ShogiGame::tapCell(int index) {
  bool& hasPawn = picture.squares[index].hasPawn;
  // A tap on a pawn takes it away with nothing selected. Placing one in the story needs the pawns
  // selected.
  hasPawn = !hasPawn && (isBonus || isSelected(ItemType::Pawns));
  if (picture.isCorrect()) clearAnimation();
  showPawn(index);
  pictureTable->save();
}

void ShogiGame::showPawn(int index) {
  const PawnPicture::Square& square = picture.squares[index];
  Node& pawn = *pawns[index];
  // The node's opacity still shows the state before the change, so this comparison must precede
  // setOpaque. A square that stays the same makes no sound.
  if (square.hasPawn != (pawn.opacity() > 0)) playEffect(square.hasPawn ? fileName::BUTTON : fileName::BTN_CUTE2);
  pawn.setOpaque(square.hasPawn).setTouchEnabled(!square.isLocked);
  pictureTable->setValue(rowId(index), PLACED, square.hasPawn ? "1" : "0");
}

bool ShogiGame::canShowHint() {
  return (!isDone(ConditionType::PictureLogicGameWon) && isGot(ItemType::Pawns)) || isBonusStage();
}

void ShogiGame::incentive() {
  constexpr float SECONDS_PER_SQUARE = 0.05f;
  // The hold lasts as long as the sweep: 100 squares take 5 seconds, and the last one is handled
  // at 4.95.
  holdInput(static_cast<float>(picture.count()) * SECONDS_PER_SQUARE);
  hintButton().setVisible(false);
  for (int index = 0; index < picture.count(); ++index) {
    after(static_cast<float>(index) * SECONDS_PER_SQUARE, [this, index] {
      picture.applyHint(index);
      showPawn(index);
      // The sweep saves once, after its last square, since showPawn only sets values.
      if (index == picture.count() - 1) pictureTable->save();
    });
  }
}

void ShogiGame::clearAnimation() {
  paintPicture();
  // The titles must stand in SentenceType one after another, in the order of DATA. Level 1 takes
  // PictureLantern itself, level 3 the second one after it.
  const auto title = static_cast<SentenceType>(static_cast<int>(SentenceType::PictureLantern) + level - 1);
  setText(node<Label>("title"), title).run(fadeIn(1));
  // The last level is left out, so the record stays one below it and the bonus opens on it again.
  if (level < LAST_LEVEL) saveRecord(level);
  // The three seconds match the delay of finishPicture, so no tap can change the picture before
  // then.
  blockTouches(3);
  hideButtons(3);
  after(3, [this] { finishPicture(); });
}

void ShogiGame::paintPicture() {
  for (int index = 0; index < picture.count(); ++index) {
    // Not every square has a clue node, so a missing one is skipped.
    if (Node* clues = base().find("root2/w" + rowId(index))) clues->run(fadeOut(0.5f));
    const std::string color = pictureTable->getValue(rowId(index), COLOR);
    // "0" marks a square without a color, whose pawn keeps its look.
    if (color == "0") continue;
    pawns[index]->run(tintTo(1, colorOf(color)));
    pictureTable->setValue(rowId(index), PLACED, "0");
  }
}

void ShogiGame::finishPicture() {
  // The first level hides this button again at once through open(), and the levels between first
  // and last wait for a tap on it.
  node("next").setVisible(true);
  if (level == 1) {
    complete(ConditionType::PictureLogicGameWon);
    removeItem(ItemType::Pawns);
    open();
  } else if (level == LAST_LEVEL) {
    loadClearPicture().run(fadeIn(1));
    playEffect(fileName::CLAP);
  }
}

void ShogiGame::open() {
  // The bonus needs 2.5 seconds: one to slide out, half a second of pause and one to slide the
  // next picture in.
  holdInput(isBonus ? 2.5f : 1);
  playEffect(fileName::DRAWER_OPEN, 0.4f);
  showWhen({{"next", false}, {"item", !isGot(ItemType::Shears)}});
  node<Label>("title").run(fadeOut(0.5f));
  // Brings the bonus button back after a hint, so each picture allows a new one.
  hintButton().setVisible(isBonus);
  panel().run(moveBy(1, {800, 0}).easeInOut(), delay(0.5f), [this] {
    if (isBonus) bringNextPicture();
  });
}

void ShogiGame::bringNextPicture() {
  playEffectAfter(1, fileName::DOOR_CLOSE_LIGHT);
  // The panel jumps to the left of the screen, so the next picture enters from the side opposite
  // to where the last one left.
  panel().setX(-320).run(moveTo(1, {305.5f, 511.2f}).easeInOut());
  // This destroys the pawns that `pawns` points to, so setup must refill the list before it is
  // used again.
  base().removeAllChildren();
  // Going from level 2 to 3 loads DATA.at(2). The "next" button does nothing on the last level,
  // which keeps the index within DATA.
  ++level;
  setup(DATA.at(level - 1));
}
