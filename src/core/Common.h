#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/Geometry.h"

/// Small helpers for text and numbers.
namespace Vorn::Common {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);
std::string joinStrings(const std::vector<std::string>& items, const std::string& separator);
/// Replaces every occurrence; inserted text is not searched again.
std::string replaceString(const std::string& text, const std::string& search, const std::string& replacement);
/// By UTF-8 character.
std::string reversString(const std::string& text);
/// The decimal number at the start of the text, or 0.
int stoi(const std::string& text);
/// To the nearest ten, halves up.
int round(int value);
engine::Rect rectAdd(const engine::Rect& rect, engine::Vec2 offset);
/// Whether the text holds white space only.
bool isEmptyString(const std::string& text);
void shuffle(std::vector<int>& list);

/// With six significant digits.
std::string formatDecimal(double value);

template <typename T>
std::string to_string(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return formatDecimal(value);
  } else {
    return value;
  }
}

}  // namespace Vorn::Common
