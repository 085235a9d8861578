#include "play/Names.h"

#include <map>

#include "play/Player.h"

namespace {

template <typename Id>
Id lookUp(const std::map<std::string, int>& ids, const std::string& name) {
  if (!ids.contains(name)) throw PlayError("unknown name \"" + name + "\"");
  return static_cast<Id>(ids.at(name));
}

}  // namespace

ItemType itemNamed(const std::string& name) {
  static const std::map<std::string, int> ids{
#include "ItemType.inc"
  };
  return lookUp<ItemType>(ids, name);
}

ConditionType conditionNamed(const std::string& name) {
  static const std::map<std::string, int> ids{
#include "ConditionType.inc"
  };
  return lookUp<ConditionType>(ids, name);
}
