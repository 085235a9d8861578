#pragma once

#include <string>

#include "core/Singleton.h"

/// Fetches the optional archives (movies, fonts, textures) whose marker file is missing, and unpacks them into the
/// writable directory. One that fails is asked for again at the next launch.
class DownloadManager : public Singleton<DownloadManager> {
 public:
  DownloadManager();

  /// An empty address asks for nothing.
  static void download(const std::string& address, const std::string& marker);
  /// Writes the marker last, and only when every other entry was written.
  static void unzip(const std::string& archive, const std::string& marker);
};
