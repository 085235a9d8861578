/*
 * Turns a two-letter code into the engine's language value by exact, case-sensitive comparison, so
 * "EN", "en-US" or an empty code gives nothing.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/Platform.h"

namespace platform {

/// Reads "en", "ja", "ko" or "zh".
inline std::optional<engine::Language> parseLanguage(std::string_view code) {
  if (code == "en") return engine::Language::English;
  if (code == "ja") return engine::Language::Japanese;
  if (code == "ko") return engine::Language::Korean;
  if (code == "zh") return engine::Language::Chinese;
  return std::nullopt;
}

}  // namespace platform
