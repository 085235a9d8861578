/*
 * Reads the device clock and formats Unix times as text in the local time zone.
 */
#include "core/TimeManager.h"

#include <array>
#include <ctime>

#include "engine/Engine.h"
#include "engine/Log.h"

TimeManager::TimeManager() {
  engine::log("現在 " + std::to_string(getCurrentTimeForInteger()));
  engine::log("\nリリース日 " + toString(RELEASE_DATE) + "\n");
}

long TimeManager::getCurrentTimeForInteger() const {
  return engine::device().now();
}

std::string TimeManager::getCurrentTime(const std::string& format) const {
  return toString(getCurrentTimeForInteger(), format);
}

std::string TimeManager::toString(long unixTime, const std::string& format) {
  const std::time_t moment = unixTime;
  std::array<char, 256> buffer{};
  // `strftime` answers the length written, or 0 when the text and its terminator do not fit, so a
  // longer text comes back empty.
  return {buffer.data(), std::strftime(buffer.data(), buffer.size(), format.c_str(), std::localtime(&moment))};
}
