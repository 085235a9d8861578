/*
 * Implements the services that the mini-games share: records, level choice, letterbox bands, and
 * control of input, item bar and memo pad. What changes state outside the game is undone through a
 * leave callback or by a matching call.
 */
#include "minigames/MiniGame.h"

#include <algorithm>

#include "core/Common.h"
#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/SentenceManager.h"
#include "engine/Preferences.h"
#include "engine/Stage.h"
#include "overlays/MemoManager.h"
#include "scenes/GameScene.h"

// Only the pointer is kept, so the key's text must outlive the game.
MiniGame::MiniGame(const char* recordKey) : recordKey(recordKey) {
  setSize(engine::Stage::SIZE).setOpaque(true);
}

int MiniGame::record() const {
  return engine::preferences().getInt(recordKey);
}

void MiniGame::saveRecord(int value) const {
  engine::preferences().setInt(recordKey, value);
}

int MiniGame::levelAtOpening(int lastStoryLevel, int lastLevel) const {
  // With story levels up to 3 and 5 in all, a record of 0 opens level 1, and a record of 3 opens
  // level 3 in the story but 4 in the bonus.
  return std::clamp(record() + 1, 1, isBonus ? lastLevel : lastStoryLevel);
}

Node& MiniGame::loadClearPicture() const {
  return part(ObjectConstants::ObjectName::CLEAR)
      .setPicture("clear" + SentenceManager::getInstance().getKey() + ".png");
}

void MiniGame::setUpHintButton(float drop) {
  // The button hangs below the item bar, which is a row shorter on a tablet.
  const float missingRow = isTablet() ? 112 : 0;
  // Without a current scene the button stays where the layout put it. A drop of 220 becomes 108 on
  // a tablet.
  if (const GameScene* scene = GameScene::current()) hintButton().setY(scene->header().y() - drop + missingRow);
  setWidgetEvent(hintButton(), [this] { incentive(); });
}

void MiniGame::hideItemIcons() {
  ItemManager::getInstance().hidden(false);
  onLeave([] { ItemManager::getInstance().hidden(true); });
}

void MiniGame::shutMemoPad() {
  isMemoPadShut = true;
  // This flag is static and outlives the game, so leaving must set it back.
  MemoManager::canShowMemo = false;
  onLeave([] { MemoManager::canShowMemo = true; });
}

void MiniGame::freeMemoPad() {
  isMemoPadShut = false;
  MemoManager::canShowMemo = true;
}

void MiniGame::fillLetterbox() const {
  for (const auto& [band, suffix] : {std::pair{"obj_top", " 3.jpg"}, {"object_bottom", " 4.jpg"}}) {
    fillBand(part(band), isTallScreen() ? std::vector{letterboxName + suffix} : std::vector<std::string>{});
  }
}

// Each call needs a later releaseInput, or the player stays locked out.
void MiniGame::seizeInput() {
  GameManager::getInstance().beginIgnoringInteractionEvents();
  GameManager::getInstance().hiddenButtons();
}

void MiniGame::releaseInput() {
  GameManager::getInstance().endIgnoringInteractionEvents();
  GameManager::getInstance().showButtons();
}

std::vector<int> MiniGame::numbersIn(const std::string& table, int row, int column) {
  const std::string cell =
      CsvManager::getInstance().getCsvData(table).getValue(std::to_string(row), std::to_string(column));
  std::vector<int> numbers;
  // A cell "5|12|13" gives 5, 12 and 13, in that order.
  for (const std::string& piece : Vorn::Common::splitString(cell, "|")) numbers.push_back(Vorn::Common::stoi(piece));
  return numbers;
}

Vec2 MiniGame::centerOf(Cell cell, float cellSize) {
  // Cell {2, 0} with size 100 has its center at (250, 50).
  return Vec2{static_cast<float>(cell.column) + 0.5f, static_cast<float>(cell.row) + 0.5f} * cellSize;
}
