#pragma once

#include "core/CsvData.h"
#include "core/Singleton.h"

/// The tables that hold progress, each loaded on first use.
class CsvManager : public Singleton<CsvManager> {
 public:
  CsvData& getCsvData(const std::string& fileName) {
    auto& table = tables[fileName];
    if (!table) table = CsvData::create(fileName);
    return *table;
  }

  /// The one point at which progress is saved. A table that play never writes holds none.
  void saveAll() const {
    for (const auto& [fileName, table] : tables) {
      if (!CsvData::columnsWrittenByPlay(fileName).empty()) table->save();
    }
  }

 private:
  std::map<std::string, std::unique_ptr<CsvData>> tables;
};
