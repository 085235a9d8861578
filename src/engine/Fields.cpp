/*
 * Reads layout lines and property lists into one flat map of texts, and converts a value only when
 * it is asked for. A malformed value therefore throws at its first typed read, not while the file
 * is parsed. Nested dictionaries become composite keys, from which a group strips one level at a
 * time.
 */
#include "engine/Fields.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {
namespace {

void readDictionary(pugi::xml_node dictionary, const std::string& prefix, std::map<std::string, std::string>& values) {
  for (const pugi::xml_node key : dictionary.children("key")) {
    const pugi::xml_node value = key.next_sibling();
    const std::string_view type = value.name();
    const std::string name = prefix + key.child_value();
    // The dictionary itself gets no entry, only its contents do: "a" inside "frames" is stored as
    // "frames", a line break and "a". Asking whether "frames" is present gives false.
    if (type == "dict") {
      readDictionary(value, name + "\n", values);
    } else if (type == "true" || type == "false") {
      values[name] = type == "true" ? "1" : "0";
    } else {
      values[name] = value.child_value();
    }
  }
}

}  // namespace

Fields Fields::fromLine(std::string file, std::string_view line) {
  Fields fields(std::move(file));
  for (const std::string& field : split(line, "\t")) {
    // Only the first equals sign divides, so "a=b=c" gives "a" the value "b=c". A piece without
    // one is skipped.
    const std::size_t equals = field.find('=');
    if (equals != std::string::npos) fields.values[field.substr(0, equals)] = unescape(field.substr(equals + 1));
  }
  return fields;
}

Fields Fields::fromPropertyList(std::string file, const std::string& xml) {
  pugi::xml_document document;
  const bool parsed = document.load_buffer(xml.data(), xml.size());
  const pugi::xml_node dictionary = document.child("plist").child("dict");
  if (!parsed || !dictionary) throw AssetError("\"" + file + "\" is damaged");
  // The file name is moved away only now, since the error above still needs it.
  Fields fields(std::move(file));
  readDictionary(dictionary, "", fields.values);
  return fields;
}

std::vector<std::string> Fields::keys() const {
  std::vector<std::string> names;
  for (const auto& [key, value] : values) names.push_back(key);
  return names;
}

Fields Fields::group(const std::string& key) const {
  Fields nested(file);
  for (const auto& [name, value] : values) {
    // The line break in the prefix keeps "frames" from also matching keys of "frames2".
    if (name.starts_with(key + "\n")) nested.values[name.substr(key.size() + 1)] = value;
  }
  return nested;
}

std::string Fields::text(const std::string& key) const {
  return has(key) ? values.at(key) : "";
}

std::vector<float> Fields::numbers(const std::string& key) const {
  std::vector<float> list;
  for (const std::string& word : split(text(key), " ")) {
    if (word.starts_with('#')) continue;
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Parsing stops at the first character that does not fit, so anything but the string's
    // terminator there, as in "12px", is an error. The finite check is needed because from_chars
    // accepts "inf" and "nan".
    if (error != std::errc() || *end != '\0' || !std::isfinite(value)) reject(key);
    list.push_back(value);
  }
  if (list.empty()) reject(key);
  return list;
}

bool Fields::flag(const std::string& key, bool fallback) const {
  return has(key) ? number(key) != 0 : fallback;
}

float Fields::number(const std::string& key, float fallback) const {
  return has(key) ? numbers(key).front() : fallback;
}

int Fields::integer(const std::string& key, int fallback) const {
  // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3.
  return has(key) ? static_cast<int>(std::lround(number(key))) : fallback;
}

Vec2 Fields::pair(const std::string& key, Vec2 fallback) const {
  if (!has(key)) return fallback;
  const auto list = numbers(key);
  // With a single number, front and back are the same element, so "5" gives 5 and 5.
  return {list.front(), list.back()};
}

Rect Fields::rect(const std::string& key) const {
  const auto list = numbers(key);
  if (list.size() != 4) reject(key);
  return {{list[0], list[1]}, {list[2], list[3]}};
}

Color Fields::color(const std::string& key, Color fallback) const {
  if (!has(key)) return fallback;
  std::string code = split(text(key), " ").front();
  // Six digits mean full opacity: "#ff8000" becomes "#ff8000ff", which is 255, 128, 0, 255.
  if (code.size() == 7) code += "ff";
  std::uint32_t bits = 0;
  // The length is tested first, so that the eight digits exist before they are parsed.
  if (code.size() != 9 || *std::from_chars(code.data() + 1, code.data() + 9, bits, 16).ptr != '\0') reject(key);
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

void Fields::reject(const std::string& key) const {
  throw AssetError("\"" + file + "\" is damaged: bad value of \"" + key + "\"");
}

}  // namespace engine
