#pragma once

#include <stdexcept>
#include <string>

namespace engine {

void log(const std::string& line);
/// Something is wrong but the game can go on, such as a missing sound.
void logError(const std::string& line);

/// A shipped file is missing or damaged and the game cannot go on. The platform shows the message and ends the run.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
