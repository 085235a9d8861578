#pragma once

#include <string>

namespace platform {

/// The directory of the saved game: created if need be, and kept from any other copy of the game while this lives.
class DataDirectory {
 public:
  /// Throws when the directory cannot be written or is in use.
  explicit DataDirectory(const std::string& directory);
  ~DataDirectory();
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;

  /// With a trailing separator.
  const std::string path;

 private:
  int lock = -1;
};

/// The folder that holds "res": the executable's own in a build tree, or else the installed one. Throws without either.
std::string findResourceDirectory();

/// Hands the link to the system's opener without waiting for it. False when the opener cannot be started.
bool openLink(const std::string& url);

/// From now on, a block as large as a picture goes back to the system when it is freed. Left in the heap, such blocks
/// make holes that aligned allocations cannot reuse, and one game's worth of views grows it to a gigabyte. The threads
/// that decode pictures share two heaps, rather than one each, so that how they happen to overlap moves the peak less.
void keepPicturesOutOfTheHeap();
/// Gives the system back the pages that the heap holds free, so that what the game keeps is what it uses.
void returnFreeMemory();

/// From now on SIGINT, SIGTERM and SIGHUP only ask the game to end.
void catchStopSignals();
bool stopSignalArrived();

}  // namespace platform
