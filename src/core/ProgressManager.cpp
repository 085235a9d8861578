/*
 * Keeps the conditions in a list indexed by id and writes the tables out after each change of
 * progress. Hints are not kept: getHint() walks the hint table afresh, so its answer follows the
 * current state of items and conditions. Starting over has two parts, first the registered reset
 * actions for values held in memory, then the flags in the tables, with a single save at the end.
 */
#include "core/ProgressManager.h"

#include "core/Common.h"
#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SceneManager.h"

namespace Keys = CsvConstants::Keys;

namespace {

// Condition ids must be consecutive from here in the table's order: 2001 is index 0 and 2005 is
// index 4.
constexpr int FIRST_CONDITION_ID = 2001;

CsvData& table(const std::string& name) {
  return CsvManager::getInstance().getCsvData(name);
}

// Does not save; clearProgress() does that once after all its flags are cleared.
void clearFlags(const std::string& tableName, const char* key, const std::function<bool(int)>& isAffected) {
  for (const std::string& id : table(tableName).getValues(Keys::ID)) {
    if (isAffected(Vorn::Common::stoi(id))) table(tableName).setValue(id, key, "0");
  }
}

void clearProgress(const std::function<bool(int)>& items, const std::function<bool(int)>& conditions) {
  clearFlags(CsvConstants::FileName::ITEM, Keys::Item::IS_GET, items);
  clearFlags(CsvConstants::FileName::ITEM, Keys::Item::IS_USE, items);
  clearFlags(CsvConstants::FileName::CONDITION, Keys::Condition::IS_COMPLATE, conditions);
  CsvManager::getInstance().saveAll();
}

bool everyRow(int /*id*/) {
  return true;
}

bool isBonusItem(int id) {
  using enum ItemType;
  const auto item = static_cast<ItemType>(id);
  // Bonus items form two ranges of the enumeration, one open-ended and one closed. A new bonus
  // item placed outside both would keep its flags when the bonus stage starts over.
  return item >= PurpleDoorCollectible || (item >= BonusMatchStick && item <= BonusHammer);
}

bool isBonusCondition(int id) {
  // Open-ended, so any condition appended after this one counts as part of the bonus stage.
  return static_cast<ConditionType>(id) >= ConditionType::BonusPurpleDoorSolved;
}

}  // namespace

ProgressManager::ProgressManager() {
  for (const std::string& id : table(CsvConstants::FileName::CONDITION).getValues(Keys::ID)) {
    conditions.push_back(Condition::createWithId(id));
  }
}

Condition& ProgressManager::getCondition(ConditionType type) {
  return conditions.at(static_cast<int>(type) - FIRST_CONDITION_ID);
}

void ProgressManager::complateCondition(ConditionType type) {
  getCondition(type).complate();
  CsvManager::getInstance().saveAll();
}

Hint ProgressManager::getHint() const {
  const auto ids = table(Hint::tableName()).getValues(Keys::ID);
  for (const std::string& id : ids) {
    // The order of rows decides: with the first two hints passed and the third not, the third is
    // returned even if later ones are passed.
    if (Hint hint = Hint::createWithId(id); !hint.isPassed()) return hint;
  }
  // An empty table has no last row, and back() on it would be undefined, so the id is left empty.
  return Hint::createWithId(ids.empty() ? "" : ids.back());
}

void ProgressManager::provideIncentive() const {
  PlayScreen* screen = playScreen();
  if (screen == nullptr) return;
  // A mini-game's own hint takes precedence and leaves the story's hint unopened. With the menu
  // open the mini-game is not asked.
  if (!GameManager::getInstance().isMenuLayer() && screen->giveMiniGameHint()) return;
  Hint hint = getHint();
  // `hint` is a handle on a table row, so the flag set through this local copy outlives it and is
  // written by the save below.
  hint.releaseHint();
  Screens::installed->showHintCard(hint);
  CsvManager::getInstance().saveAll();
}

void ProgressManager::resetAllData() {
  DataManager::getInstance().saveLocation(DataManager::GROVE);
  DataManager::getInstance().resetGameRecords();
  OnReset::runAll(KeptUntil::NewGame);
  // Has to come before clearProgress(), whose save writes these flags out as well.
  clearFlags(Hint::tableName(), Keys::Hint::IS_OPEN, everyRow);
  clearProgress(everyRow, everyRow);
}

void ProgressManager::resetGingerBread() {
  // Runs only the actions whose span includes the bonus stage; hint flags, the location and the
  // mini-game records are not cleared here.
  OnReset::runAll(KeptUntil::BonusStage);
  clearProgress(isBonusItem, isBonusCondition);
}
