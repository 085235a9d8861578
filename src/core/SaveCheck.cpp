#include "core/SaveCheck.h"

#include <algorithm>

#include "core/CsvData.h"
#include "core/DataManager.h"
#include "engine/Engine.h"
#include "engine/Text.h"

using engine::assets;
using engine::Preferences;
using engine::saves;

namespace {

using Files = std::map<std::string, std::string>;

constexpr auto BACKUP = "LastSoundSave.txt";

bool isTable(const std::string& name) {
  return name.ends_with(".csv") && name.find('/') == std::string::npos && assets().find(name);
}

bool isNumber(const std::string& cell) {
  return !cell.empty() && cell.find_first_not_of("-0123456789") == std::string::npos;
}

bool isSoundRow(const CsvData::Row& saved, const CsvData::Row& shipped) {
  const auto keepsItsKind = [](const auto& was, const auto& is) { return !isNumber(was) || isNumber(is); };
  return saved.size() >= shipped.size() && saved.front() == shipped.front() &&
         std::equal(shipped.begin(), shipped.end(), saved.begin(), keepsItsKind);
}

/// Play changes cells, but never a table's columns or rows.
bool isSound(const std::string& name, const std::string& content) {
  if (!isTable(name)) return name == Preferences::FILE_NAME;
  const CsvData saved(name, content);
  const CsvData shipped(name, assets().read(name));
  return saved.getKeys() == shipped.getKeys() && std::ranges::equal(saved.getRows(), shipped.getRows(), isSoundRow);
}

Files savedFiles() {
  Files files;
  for (const std::string& name : engine::fileSystem().list(engine::device().writableDirectory())) {
    if (isTable(name) || name == Preferences::FILE_NAME) files[name] = saves().read(name).value_or("");
  }
  return files;
}

bool isSoundSet(const Files& files, const Files& backup) {
  // With no table left at all, the player has asked for a fresh start.
  const bool hasTables = std::ranges::any_of(files, [](const auto& file) { return isTable(file.first); });
  const auto isLost = [&](const auto& file) { return hasTables && !files.contains(file.first); };
  return std::ranges::none_of(backup, isLost) &&
         std::ranges::all_of(files, [](const auto& file) { return isSound(file.first, file.second); });
}

void setAside(const std::string& name, const std::string& content) {
  const auto aside = [&name](int number) { return name + ".damaged-" + std::to_string(number); };
  int number = 1;
  while (saves().read(aside(number))) ++number;
  saves().stage(aside(number), content);
}

void restore(const Files& damaged, const Files& backup) {
  for (const auto& [name, content] : damaged) {
    setAside(name, content);
    if (isTable(name)) saves().stage(name, assets().read(name));
  }
  for (const auto& [name, content] : backup) saves().stage(name, content);
  engine::preferences().reload();
  if (backup.contains(Preferences::FILE_NAME)) return;
  // The settings can stay, but the rest belongs to progress that is gone.
  DataManager::getInstance().saveLocation(DataManager::GROVE);
  DataManager::getInstance().resetGameRecords();
}

}  // namespace

bool restoreDamagedSave() {
  const Files files = savedFiles();
  Files backup = engine::fromLines(saves().read(BACKUP).value_or(""));
  std::erase_if(backup, [](const auto& file) { return !isSound(file.first, file.second); });
  if (isSoundSet(files, backup)) {
    saves().stage(BACKUP, engine::toLines(files));
    return false;
  }
  restore(files, backup);
  return true;
}
