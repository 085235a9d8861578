/*
 * Provides handles on table rows, each a table pointer and an id, with no copy of the values. Two
 * handles on the same row therefore see each other's changes at once, and cheap temporaries can be
 * made wherever an id is known. A hint judges whether it is still needed by making such handles
 * for the items, conditions or hints it names.
 */
#include "core/Records.h"

#include "core/Common.h"
#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/SentenceManager.h"

namespace Keys = CsvConstants::Keys;

namespace {

constexpr int FIRST_CONDITION_ID = 2000;
constexpr int FIRST_HINT_ID = 3000;

// The id alone picks the table: below 2000 an item, from 2000 to 2999 a condition, from 3000 a
// hint. The key matters only for items, where IS_GET asks whether it was picked up and any other
// key whether it was used.
bool holds(int id, const std::string& key) {
  const std::string text = std::to_string(id);
  if (id >= FIRST_HINT_ID) return Hint::createWithId(text).isOpen();
  if (id >= FIRST_CONDITION_ID) return Condition::createWithId(text).isComplate();
  const Item item = Item::createWithId(text);
  return key == Keys::Item::IS_GET ? item.isGet() : item.isUse();
}

}  // namespace

Record::Record(const std::string& tableName, std::string id)
    : table(&CsvManager::getInstance().getCsvData(tableName)), id(std::move(id)) {}

std::string Record::getValue(const std::string& key) const {
  return table->getValue(id, key);
}

// Changes the table in memory only; CsvManager::saveAll() must follow for the change to be kept.
void Record::set(const std::string& key) {
  table->setValue(id, key, "1");
}

int Record::number() const {
  return Vorn::Common::stoi(id);
}

Item Item::createWithId(const std::string& id) {
  return {CsvConstants::FileName::ITEM, id};
}

bool Item::isGet() const {
  return isSet(Keys::Item::IS_GET);
}

bool Item::isUse() const {
  return isSet(Keys::Item::IS_USE);
}

void Item::obtainItem() {
  set(Keys::Item::IS_GET);
}

void Item::use() {
  set(Keys::Item::IS_USE);
}

Condition Condition::createWithId(const std::string& id) {
  return {CsvConstants::FileName::CONDITION, id};
}

bool Condition::isComplate() const {
  return isSet(Keys::Condition::IS_COMPLATE);
}

void Condition::complate() {
  set(Keys::Condition::IS_COMPLATE);
}

Hint Hint::createWithId(const std::string& id) {
  return {tableName(), id};
}

std::string Hint::tableName() {
  return "Hint_" + SentenceManager::getInstance().getKey() + "_fix.csv";
}

std::string Hint::getHintText() const {
  return getValue(Keys::Hint::TEXT);
}

std::string Hint::readableText() const {
  // A text this short is the place of another hint in the table, counted from 1.
  constexpr std::size_t LONGEST_REFERENCE = 4;
  std::string text = getHintText();
  // size() counts bytes, so even two Japanese characters, six bytes in UTF-8, are taken as text
  // and not as a reference.
  if (text.size() <= LONGEST_REFERENCE) {
    // The text "12" leads to id 3000 + 12 - 1 = 3011. The target's raw text is taken, so a
    // reference to another reference is not followed further.
    text = createWithId(std::to_string(FIRST_HINT_ID + Vorn::Common::stoi(text) - 1)).getHintText();
  }
  // Done last, so that borrowed text has its markers resolved too.
  return SentenceManager::resolveMarkers(text);
}

std::vector<std::string> Hint::getConditionIds() const {
  return CsvData::getNestData(getValue(Keys::Hint::CONDITION_ID));
}

std::vector<std::string> Hint::getConditionKeys() const {
  return CsvData::getNestData(getValue(Keys::Hint::CONDITION_KEY));
}

bool Hint::isPassed() const {
  const auto ids = getConditionIds();
  auto keys = getConditionKeys();
  // Gives each id a key to read: a shorter list is padded with empty keys and surplus ones are
  // dropped.
  keys.resize(ids.size());
  for (std::size_t index = 0; index < ids.size(); ++index) {
    // One condition that holds is enough. A hint that names none is never passed, so getHint()
    // goes no further than it.
    if (holds(Vorn::Common::stoi(ids[index]), keys[index])) return true;
  }
  return false;
}

bool Hint::isOpen() const {
  return isSet(Keys::Hint::IS_OPEN);
}

void Hint::releaseHint() {
  set(Keys::Hint::IS_OPEN);
}
