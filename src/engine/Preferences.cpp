/*
 * Keeps all settings in a map parsed from one stored file. Each change stages the whole map again,
 * and the store's commit writes it.
 */
#include "engine/Preferences.h"

#include <charconv>

#include "engine/SaveStore.h"
#include "engine/Text.h"

namespace engine {

Preferences::Preferences(SaveStore& store) : store(store) {
  reload();
}

void Preferences::reload() {
  values = fromLines(store.read(FILE_NAME).value_or(""));
}

int Preferences::getInt(const std::string& key) const {
  const std::string text = getString(key);
  int value = 0;
  // Text that does not begin with a number, or a number too large for int, leaves 0; "12ab" reads
  // as 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string Preferences::getString(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

void Preferences::setString(const std::string& key, const std::string& value) {
  values[key] = value;
  store.stage(FILE_NAME, toLines(values));
}

}  // namespace engine
