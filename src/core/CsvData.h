#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// One comma-separated table in memory: a header of keys, and rows whose first cell is their id.
class CsvData {
 public:
  using Row = std::vector<std::string>;

  /// From the saved copy when play writes the table and there is one, else from the shipped file.
  static std::unique_ptr<CsvData> create(const std::string& fileName);
  CsvData(std::string fileName, const std::string& content);

  /// The columns that play writes in the table of this name (`CsvConstants::FileName::WRITTEN_BY_PLAY`), if any.
  static std::vector<std::string> columnsWrittenByPlay(const std::string& fileName);

  static std::vector<std::string> getNestData(const std::string& cell);
  static std::string makeCsvLine(const Row& cells);

  const Row& getKeys() const { return keys; }
  const std::vector<Row>& getRows() const { return rows; }
  int getCount() const { return static_cast<int>(rows.size()); }
  /// -1 when there is none.
  int checkColumnNumber(const std::string& key) const;
  int getIndexByID(const std::string& id) const;
  /// The row's cells by key; empty, with a log line, when there is no such row.
  std::map<std::string, std::string> getByID(const std::string& id) const;
  /// One cell of `getByID`, or the empty text.
  std::string getValue(const std::string& id, const std::string& key) const;
  std::vector<std::string> getValues(const std::string& key) const;

  // These change memory only, and nothing when the row or the column is missing.
  void setValue(const std::string& id, const std::string& key, const std::string& value);
  void setValue(const std::string& id, const Row& row);

  /// The file's content, as `save` writes it.
  std::string text() const;
  /// Hands the table to the save store, which writes it with the rest of this frame's changes.
  void save() const;
  void output() const;

 private:
  static std::string readData(const std::string& fileName);
  const Row* findRow(const std::string& id) const;
  std::vector<std::string> lines() const;

  std::string fileName;
  Row keys;
  std::vector<Row> rows;
};
