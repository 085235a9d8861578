/*
 * Looks up settings by name and converts between paths and file URLs. A value comes from the
 * environment if set there, otherwise from the built-in table, and one that starts with "./"
 * becomes a file URL inside the resource directory. The two URL functions undo each other's
 * percent encoding.
 */
#include "platform/common/Settings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::string_view BESIDE_RESOURCES = "./";

}  // namespace

std::string readSetting(const std::string& name, const std::string& resourceDirectory) {
  static const std::map<std::string, std::string> DEFAULTS{
#include "SettingDefaults.inc"
  };
  const auto known = DEFAULTS.find(name);
  if (known == DEFAULTS.end()) throw std::invalid_argument("unknown setting \"" + name + "\"");
  // A variable that is set but empty still overrides, because only a null pointer falls back to
  // the default.
  const char* overriding = std::getenv(("VERUVO_" + name).c_str());
  const std::string value = overriding ? overriding : known->second;
  return value.starts_with(BESIDE_RESOURCES) ? toFileUrl(resourceDirectory + value.substr(BESIDE_RESOURCES.size()))
                                             : value;
}

std::string toFileUrl(const std::string& path) {
  constexpr std::string_view PLAIN_SIGNS = "/-._~";
  constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
  std::string url(FILE_SCHEME);
  for (const char character : path) {
    const auto byte = static_cast<unsigned char>(character);
    // The range check keeps bytes of multi-byte characters out whatever the locale says; they are
    // escaped one by one, so byte 227 becomes "%E3" (14 and 3).
    if ((byte < 0x80 && std::isalnum(byte)) || PLAIN_SIGNS.find(character) != std::string_view::npos) {
      url += character;
    } else {
      url += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
    }
  }
  return url;
}

std::optional<std::string> fromFileUrl(const std::string& url) {
  if (!url.starts_with(FILE_SCHEME)) return std::nullopt;
  std::string path;
  for (std::size_t i = FILE_SCHEME.size(); i < url.size(); ++i) {
    if (url[i] == '%') {
      path += static_cast<char>(std::strtol(url.substr(i + 1, 2).c_str(), nullptr, 16));
      // Together with the loop's own step this passes the sign and both digits.
      i += 2;
    } else {
      path += url[i];
    }
  }
  return path;
}

}  // namespace platform
