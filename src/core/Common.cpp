/*
 * Text and number helpers that keep no state of their own, though `shuffle` draws on the C
 * library's random sequence. Replacing and reversing are built on cutting a text up and joining
 * the pieces.
 */
#include "core/Common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/Text.h"

namespace Vorn::Common {

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
  return engine::split(text, separator);
}

std::string joinStrings(const std::vector<std::string>& items, const std::string& separator) {
  std::string joined;
  // Compares addresses, not text, so a later item equal to the first still gets its separator: "a"
  // and "a" joined with a comma give "a,a".
  for (const std::string& item : items) joined += &item == items.data() ? item : separator + item;
  return joined;
}

std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement) {
  return joinStrings(splitString(text, search), replacement);
}

std::string reversString(const std::string& text) {
  // Reversing bytes instead would break up characters of several bytes.
  auto characters = engine::characters(text);
  std::ranges::reverse(characters);
  return joinStrings(characters, "");
}

int stoi(const std::string& text) {
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

int round(int value) {
  // `floor` keeps halves going up below zero as well: 14 gives 10, 15 gives 20, -15 gives -10 and
  // -16 gives -20.
  return static_cast<int>(std::floor(static_cast<float>(value + 5) / 10)) * 10;
}

engine::Rect rectAdd(const engine::Rect& rect, engine::Vec2 offset) {
  return {rect.origin + offset, rect.size};
}

bool isEmptyString(const std::string& text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

void shuffle(std::vector<int>& list) {
  // With an empty list the body never runs, so there is no remainder by 0.
  for (int& item : list) std::swap(item, list[std::rand() % list.size()]);
}

std::string formatDecimal(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace Vorn::Common
