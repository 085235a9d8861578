#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "platform/common/Screen.h"

namespace platform {

/// What the command line and the environment ask for.
struct Options {
  std::string dataDirectory;
  engine::Language language = engine::Language::English;
  std::optional<PixelSize> screen;
  bool fullscreen = false;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

extern const char* const USAGE;

/// Takes the arguments after the program's name. Throws `UsageError`.
Options parseOptions(const std::vector<std::string>& arguments);

/// Empty when it is not set.
std::string environmentVariable(const char* name);

}  // namespace platform
