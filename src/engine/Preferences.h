#pragma once

#include <map>
#include <string>

namespace engine {

class SaveStore;

/// The key-value store. An absent key reads as false, 0 or the empty text. Changes are saved with their frame.
class Preferences {
 public:
  static constexpr const char* FILE_NAME = "Preferences.txt";

  explicit Preferences(SaveStore& store);

  /// Reads the file again, after it was replaced in the store.
  void reload();
  bool getBool(const std::string& key) const { return getInt(key) != 0; }
  int getInt(const std::string& key) const;
  std::string getString(const std::string& key) const;
  void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }
  void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
  void setString(const std::string& key, const std::string& value);

 private:
  SaveStore& store;
  std::map<std::string, std::string> values;
};

Preferences& preferences();

}  // namespace engine
