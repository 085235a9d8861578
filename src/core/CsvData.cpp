/*
 * Turns comma-separated text into a header and rows, looks cells up by id and key, and writes the
 * text back in the same form. `create` picks the saved or the shipped text, the constructor splits
 * it, the setters change the copy in memory, and `save` stages the result. Lookups rest on
 * `getIndexByID` and `checkColumnNumber`, whose -1 ends in an empty result or a dropped write.
 * Every row keeps at least one cell, so its id can be read without a check.
 */
#include "core/CsvData.h"

#include <algorithm>

#include "core/Common.h"
#include "core/Constants.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"

using Vorn::Common::joinStrings;
using Vorn::Common::replaceString;
using Vorn::Common::splitString;

namespace {

CsvData::Row subCsvLine(const std::string& line) {
  // Commas always separate, as there is no quoting. Escaped line breaks become real only here,
  // after the constructor has cut the content into lines; any earlier, a break inside a cell would
  // start a new row.
  return splitString(replaceString(replaceString(line, "\r", ""), "\\n", "\n"), ",");
}

bool hasCell(const CsvData::Row& row, int column) {
  return column >= 0 && column < std::ssize(row);
}

std::string cellOf(const CsvData::Row& row, int column) {
  return hasCell(row, column) ? row[column] : "";
}

bool matches(std::string_view name, std::string_view pattern) {
  const auto star = pattern.find('*');
  if (star == std::string_view::npos) return name == pattern;
  const std::string_view head = pattern.substr(0, star);
  const std::string_view tail = pattern.substr(star + 1);
  return name.size() > head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

}  // namespace

std::vector<std::string> CsvData::columnsWrittenByPlay(const std::string& fileName) {
  std::vector<std::string> columns;
  for (const auto& [pattern, keys] : CsvConstants::FileName::WRITTEN_BY_PLAY) {
    if (!matches(fileName, pattern)) continue;
    for (const char* key : keys) {
      if (key != nullptr) columns.emplace_back(key);
    }
  }
  return columns;
}

std::unique_ptr<CsvData> CsvData::create(const std::string& fileName) {
  return std::make_unique<CsvData>(fileName, readData(fileName));
}

std::string CsvData::readData(const std::string& fileName) {
  const auto saved = columnsWrittenByPlay(fileName).empty() ? std::nullopt : engine::saves().read(fileName);
  // An empty saved copy counts as none, so the shipped table is used.
  if (saved && !saved->empty()) {
    engine::log(fileName + ":保存済みデータ(Dataにあるやつ変えても変わんないよ!!)");
    return *saved;
  }
  engine::log(fileName + ":デフォルトデータ");
  if (engine::assets().find(fileName)) return engine::assets().read(fileName);
  engine::logError("missing table \"" + fileName + "\"");
  return "";
}

CsvData::CsvData(std::string fileName, const std::string& content) : fileName(std::move(fileName)) {
  // Even empty content yields one line, so `rows.front()` exists; a missing table ends up with one
  // empty key and no rows.
  for (const std::string& line : splitString(content, "\n")) rows.push_back(subCsvLine(line));
  keys = rows.front();
  rows.erase(rows.begin());
}

std::vector<std::string> CsvData::getNestData(const std::string& cell) {
  return splitString(cell, "|");
}

std::string CsvData::makeCsvLine(const Row& cells) {
  return joinStrings(cells, ",");
}

int CsvData::checkColumnNumber(const std::string& key) const {
  const auto found = std::ranges::find(keys, key);
  if (found != keys.end()) return static_cast<int>(found - keys.begin());
  engine::log("key = " + key);
  return -1;
}

int CsvData::getIndexByID(const std::string& id) const {
  // With duplicate ids the first row wins.
  const auto found = std::ranges::find_if(rows, [&id](const Row& row) { return row.front() == id; });
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

const CsvData::Row* CsvData::findRow(const std::string& id) const {
  if (const int index = getIndexByID(id); index >= 0) return &rows[index];
  engine::log("該当のIDが存在しません\ngetByID:" + id + "file :" + fileName);
  return nullptr;
}

std::map<std::string, std::string> CsvData::getByID(const std::string& id) const {
  std::map<std::string, std::string> record;
  if (const Row* row = findRow(id)) {
    // Goes by the header: a short row gives empty text for its missing cells, cells beyond the
    // header are left out, and of two equal keys `emplace` keeps the first.
    for (int column = 0; column < std::ssize(keys); ++column) record.emplace(keys[column], cellOf(*row, column));
  }
  return record;
}

std::string CsvData::getValue(const std::string& id, const std::string& key) const {
  const Row* row = findRow(id);
  return row != nullptr ? cellOf(*row, checkColumnNumber(key)) : "";
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
  // An unknown key gives -1, and so one empty text per row rather than an empty list.
  const int column = checkColumnNumber(key);
  std::vector<std::string> values;
  values.reserve(rows.size());
  for (const Row& row : rows) values.push_back(cellOf(row, column));
  return values;
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
  const int column = checkColumnNumber(key);
  const int index = getIndexByID(id);
  // A row too short for the column is not extended; the value is dropped.
  if (index >= 0 && hasCell(rows[index], column)) rows[index][column] = value;
}

void CsvData::setValue(const std::string& id, const Row& row) {
  // The new first cell becomes the row's id. An empty row is refused, since `getIndexByID` reads
  // the first cell of the rows it passes.
  if (const int index = getIndexByID(id); index >= 0 && !row.empty()) rows[index] = row;
}

std::vector<std::string> CsvData::lines() const {
  std::vector<std::string> list{makeCsvLine(keys)};
  for (const Row& row : rows) list.push_back(makeCsvLine(row));
  return list;
}

std::string CsvData::text() const {
  auto list = lines();
  // Escaped before the lines are joined, so that breaks inside cells stay apart from those between
  // rows.
  for (std::string& line : list) line = replaceString(line, "\n", "\\n");
  return joinStrings(list, "\n");
}

void CsvData::save() const {
  engine::saves().stage(fileName, text());
}

void CsvData::output() const {
  engine::log(fileName);
  for (const std::string& line : lines()) engine::log(line);
}
