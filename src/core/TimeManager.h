#pragma once

#include <string>

#include "core/Singleton.h"

/// The time, as a number or as local calendar text.
class TimeManager : public Singleton<TimeManager> {
 public:
  struct formatList {
    static constexpr auto DEFALUT = "%Y/%m/%d %H:%M:%S";
  };

  static constexpr int RELEASE_DATE = 1568776214;

  TimeManager();

  long getCurrentTimeForInteger() const;
  std::string getCurrentTime(const std::string& format = formatList::DEFALUT) const;
  /// At most 255 bytes.
  static std::string toString(long unixTime, const std::string& format = formatList::DEFALUT);
};
