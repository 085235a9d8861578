/*
 * Turns names into enumerators and item ids back into names, using maps filled from the .inc lists
 * on first use. A miss in either direction throws PlayError.
 */
#include "play/Names.h"

#include <algorithm>
#include <map>

#include "play/Player.h"

namespace {

const std::map<std::string, int>& itemIds() {
  static const std::map<std::string, int> ids{
#include "ItemType.inc"
  };
  return ids;
}

template <typename Id>
Id lookUp(const std::map<std::string, int>& ids, const std::string& name) {
  if (!ids.contains(name)) throw PlayError("unknown name \"" + name + "\"");
  return static_cast<Id>(ids.at(name));
}

}  // namespace

ItemType itemNamed(const std::string& name) {
  return lookUp<ItemType>(itemIds(), name);
}

ConditionType conditionNamed(const std::string& name) {
  static const std::map<std::string, int> ids{
#include "ConditionType.inc"
  };
  return lookUp<ConditionType>(ids, name);
}

std::string nameOf(ItemType item) {
  // The map is sorted by name, so this is a linear search by id, and of two names with one id the
  // alphabetically first wins.
  const auto named =
      std::ranges::find(itemIds(), static_cast<int>(item), [](const auto& entry) { return entry.second; });
  if (named == itemIds().end()) throw PlayError("no item has the id " + std::to_string(static_cast<int>(item)));
  return named->first;
}
