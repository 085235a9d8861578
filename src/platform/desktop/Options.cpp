/*
 * Works out the game's settings from the environment and the command line. `parseOptions` starts
 * with defaults for the data directory and the language, then goes through the arguments in order,
 * so a later one overrides an earlier one. Whatever it cannot accept ends in a `UsageError` whose
 * message names the culprit.
 */
#include "platform/desktop/Options.h"

#include <cstdlib>
#include <map>

#include "platform/common/Languages.h"

namespace platform {
namespace {

// The first variable that is not empty decides, even if its language is unknown, which gives
// English. "ja_JP.UTF-8" is cut at the underscore to "ja", and a value without any of the
// separators is used whole.
engine::Language localeLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = environmentVariable(variable);
    if (locale.empty()) continue;
    return parseLanguage(locale.substr(0, locale.find_first_of("_.@"))).value_or(engine::Language::English);
  }
  return engine::Language::English;
}

std::string defaultDataDirectory() {
  const std::string dataHome = environmentVariable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is treated as if it were not set.
  return (dataHome.starts_with('/') ? dataHome : environmentVariable("HOME") + "/.local/share") + "/veruvo-voza";
}

template <class Value>
Value require(const std::optional<Value>& parsed, const std::string& complaint) {
  if (!parsed) throw UsageError(complaint);
  return *parsed;
}

void setValue(Options& options, const std::string& name, const std::string& value) {
  // Catches both "--screen=" and a "--screen" that ends the command line, as the caller passes an
  // empty string for the latter.
  if (value.empty()) throw UsageError(name + " needs a value");
  if (name == "--language") {
    options.language = require(parseLanguage(value), "--language takes en, ja, ko or zh, not \"" + value + "\"");
  } else if (name == "--screen") {
    options.screen = require(parseScreenSize(value), "--screen takes a size such as 640x1136, not \"" + value + "\"");
  } else {
    // The caller lets only three names through, so this one is "--data-dir".
    options.dataDirectory = value;
  }
}

}  // namespace

const char* const USAGE = R"(Usage: veruvo-voza [OPTION]...
Escape from a bamboo grove and an old Japanese house.

  --data-dir DIR    keep the saved game in DIR (default: ~/.local/share/veruvo-voza)
  --language CODE   en, ja, ko or zh (default: the locale's language)
  --screen WxH      the window's size (default: 640x1136, reduced to fit the display)
  --fullscreen      start in full screen
  --verbose         print the engine's log, not only errors
  --help            print this help
  --version         print the version

The left mouse button is your finger, and Space taps at the pointer.
Left and Right tilt the device. F11 or Alt+Enter switches full screen on and off.
)";

Options parseOptions(const std::vector<std::string>& arguments) {
  // A new switch needs an entry here, a field in `Options` and a line in `USAGE`.
  static const std::map<std::string, bool Options::*> SWITCHES{{"--fullscreen", &Options::fullscreen},
                                                               {"--verbose", &Options::verbose},
                                                               {"--help", &Options::help},
                                                               {"--version", &Options::version}};
  Options options{.dataDirectory = defaultDataDirectory(), .language = localeLanguage()};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Without an equals sign this is the whole argument, which is how the branches below tell
    // "--screen=640x1136" from "--screen 640x1136".
    const std::string name = argument.substr(0, argument.find('='));
    // Compares the whole argument, so a switch with a value, such as "--help=1", ends up as
    // unknown.
    if (SWITCHES.contains(argument)) {
      options.*SWITCHES.at(argument) = true;
    } else if (name != "--data-dir" && name != "--language" && name != "--screen") {
      throw UsageError("unknown option \"" + argument + "\"");
    } else if (name != argument) {
      // Only the first equals sign separates: "--data-dir=/a=b" gives "/a=b".
      setValue(options, name, argument.substr(name.size() + 1));
    } else {
      // Moves `i` on, so that the value is not read again as an option.
      setValue(options, name, ++i < arguments.size() ? arguments[i] : "");
    }
  }
  return options;
}

std::string environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  // A string must not be built from a null pointer, which is what `getenv` returns for an unset
  // variable.
  return value ? value : "";
}

}  // namespace platform
