#pragma once

#include <string>
#include <vector>

#include "core/ItemType.h"

class CsvData;

/// A light view onto one row of a progress table. Its setters change memory only; `CsvManager::saveAll` saves.
class Record {
 public:
  std::string getValue(const std::string& key) const;

 protected:
  Record(const std::string& tableName, std::string id);
  /// Anything but "0" counts as set, a missing row included.
  bool isSet(const std::string& key) const { return getValue(key) != "0"; }
  void set(const std::string& key);
  int number() const;

 private:
  CsvData* table;
  std::string id;
};

class Item : public Record {
 public:
  static Item createWithId(const std::string& id);

  ItemType getItemId() const { return static_cast<ItemType>(number()); }
  bool isGet() const;
  bool isUse() const;
  void obtainItem();
  void use();

 private:
  using Record::Record;
};

class Condition : public Record {
 public:
  static Condition createWithId(const std::string& id);

  bool isComplate() const;
  void complate();

 private:
  using Record::Record;
};

/// A hint in the language that was current when it was made.
class Hint : public Record {
 public:
  static Hint createWithId(const std::string& id);
  static std::string tableName();

  int getHintId() const { return number(); }
  std::string getHintText() const;
  /// The text as the player reads it: a reference to another hint followed, and the markers resolved.
  std::string readableText() const;
  std::vector<std::string> getConditionIds() const;
  std::vector<std::string> getConditionKeys() const;
  /// Whether any of its conditions holds, so that it is no longer needed.
  bool isPassed() const;
  bool isOpen() const;
  void releaseHint();

 private:
  using Record::Record;
};
