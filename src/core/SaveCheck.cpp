#include "core/SaveCheck.h"

#include <algorithm>
#include <optional>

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

/// A shipped table that play writes, so that a save holds it.
bool isTable(const std::string& name) {
  return name.find('/') == std::string::npos && !CsvData::columnsWrittenByPlay(name).empty() && assets().find(name);
}

bool isSaved(const std::string& name) {
  return isTable(name) || name == Preferences::FILE_NAME;
}

bool isNumber(const std::string& cell) {
  return !cell.empty() && cell.find_first_not_of("-0123456789") == std::string::npos;
}

/// Whether the text is a table at all: a header that starts as the shipped one does, and rows with a number for their
/// id, a cell for every key and numbers in the columns that play writes.
bool isTableText(const CsvData& saved, const std::vector<std::string>& written, const CsvData& shipped) {
  std::vector<int> flags;
  for (const std::string& key : written) flags.push_back(saved.checkColumnNumber(key));
  const auto isSoundRow = [&](const CsvData::Row& row) {
    return row.size() >= saved.getKeys().size() && isNumber(row.front()) &&
           std::ranges::all_of(flags, [&row](int column) { return isNumber(row[column]); });
  };
  return saved.getKeys().front() == shipped.getKeys().front() && std::ranges::all_of(saved.getRows(), isSoundRow);
}

/// The file as this version reads it. A table takes the shipped rows and columns, in their order, and keeps the saved
/// cells that play writes for every id that both have. Nothing when the text is not a table.
std::optional<std::string> inShippedShape(const std::string& name, const std::string& content) {
  if (!isTable(name)) return content;
  const CsvData saved(name, content);
  CsvData shaped(name, assets().read(name));
  std::vector<std::string> written = CsvData::columnsWrittenByPlay(name);
  std::erase_if(written, [&saved](const std::string& key) {
    return std::ranges::find(saved.getKeys(), key) == saved.getKeys().end();
  });
  if (!isTableText(saved, written, shaped)) return std::nullopt;
  for (const CsvData::Row& row : shaped.getRows()) {
    if (saved.getIndexByID(row.front()) < 0) continue;
    for (const std::string& key : written) shaped.setValue(row.front(), key, saved.getValue(row.front(), key));
  }
  return shaped.text();
}

/// Every file of the set in the shape of this version, or nothing when one of them cannot be brought to it.
std::optional<Files> inShippedShape(const Files& files) {
  Files shaped;
  for (const auto& [name, content] : files) {
    const auto file = inShippedShape(name, content);
    if (!file) return std::nullopt;
    shaped[name] = *file;
  }
  return shaped;
}

Files savedFiles() {
  Files files;
  for (const std::string& name : engine::fileSystem().list(engine::device().writableDirectory())) {
    if (isSaved(name)) files[name] = saves().read(name).value_or("");
  }
  return files;
}

/// The files of the backup that can still be read, in the shape of this version.
Files backupFiles() {
  Files backup;
  for (const auto& [name, content] : engine::fromLines(saves().read(BACKUP).value_or(""))) {
    const auto file = isSaved(name) ? inShippedShape(name, content) : std::nullopt;
    if (file) backup[name] = *file;
  }
  return backup;
}

bool isAnyLost(const Files& files, const Files& backup) {
  // With no table left at all, the player has asked for a fresh start.
  const bool hasTables = std::ranges::any_of(files, [](const auto& file) { return isTable(file.first); });
  return hasTables && std::ranges::any_of(backup, [&files](const auto& file) { return !files.contains(file.first); });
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
  const Files backup = backupFiles();
  const auto shaped = inShippedShape(files);
  if (shaped && !isAnyLost(files, backup)) {
    for (const auto& [name, content] : *shaped) saves().stage(name, content);
    saves().stage(BACKUP, engine::toLines(*shaped));
    return false;
  }
  restore(files, backup);
  return true;
}
