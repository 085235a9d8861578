#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Named values read from an asset: one line of a layout, or a property list. An absent value gives the default; a
/// malformed one throws `AssetError` with the file's name.
class Fields {
 public:
  /// `key=value` pairs separated by tabs.
  static Fields fromLine(std::string file, std::string_view line);
  static Fields fromPropertyList(std::string file, const std::string& xml);

  bool has(const std::string& key) const { return values.contains(key); }
  std::vector<std::string> keys() const;
  /// The values of a nested dictionary.
  Fields group(const std::string& key) const;
  std::string text(const std::string& key) const;
  bool flag(const std::string& key, bool fallback = false) const;
  float number(const std::string& key, float fallback = 0) const;
  int integer(const std::string& key, int fallback = 0) const;
  /// One number stands for both.
  Vec2 pair(const std::string& key, Vec2 fallback = {}) const;
  Rect rect(const std::string& key) const;
  /// "#rrggbb" or "#rrggbbaa", which other words may follow.
  Color color(const std::string& key, Color fallback = {}) const;
  /// Every word that is not a colour.
  std::vector<float> numbers(const std::string& key) const;

 private:
  explicit Fields(std::string file) : file(std::move(file)) {}
  [[noreturn]] void reject(const std::string& key) const;

  std::string file;
  /// The key of a nested value is its dictionary's, a line break and its own.
  std::map<std::string, std::string> values;
};

}  // namespace engine
