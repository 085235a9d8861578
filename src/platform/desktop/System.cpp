/*
 * Deals with the operating system for the game: it claims the save directory, finds the resources,
 * opens links, tunes the heap and turns stop signals into a flag. The handler does nothing but set
 * that flag, so the game has to poll `stopSignalArrived` after calling `catchStopSignals`.
 */
#include "platform/desktop/System.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/common/PosixFileSystem.h"

namespace platform {
namespace {

std::atomic<bool> stopRequested = false;

}  // namespace

DataDirectory::DataDirectory(const std::string& directory) : path(asDirectory(directory)) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error && ::access(path.c_str(), W_OK) == 0) {
    // Close-on-exec keeps a program started by `openLink` from inheriting the descriptor, which
    // would hold the lock after the game ends.
    lock = ::open((path + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  }
  if (lock < 0) {
    throw std::system_error(error ? error.value() : errno, std::generic_category(),
                            "cannot write to the data directory \"" + path + "\"");
  }
  // The lock goes with the open descriptor, so a file left behind by a crash blocks nobody. A
  // throwing constructor skips the destructor, hence the close here.
  if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(lock);
    throw std::runtime_error("another copy of the game is using the data directory \"" + path + "\"");
  }
}

DataDirectory::~DataDirectory() {
  ::close(lock);
}

std::string findResourceDirectory() {
  // For /opt/game/bin/game this tries /opt/game/bin, then /opt/game/share/veruvo-voza, whatever
  // the working directory is.
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto installed = programs.parent_path() / "share" / "veruvo-voza";
  for (const auto& folder : {programs, installed}) {
    if (std::filesystem::is_directory(folder / "res")) return asDirectory(folder);
  }
  throw std::runtime_error("there is no \"res\" folder in \"" + programs.string() + "\" or \"" + installed.string() +
                           "\"");
}

bool openLink(const std::string& url) {
  std::string opener = "xdg-open";
  std::string link = url;
  const std::array<char*, 3> arguments{opener.data(), link.data(), nullptr};
  // In a session of its own, the browser outlives a Ctrl+C that ends the game.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, opener.c_str(), nullptr, &attributes, arguments.data(), environ) == 0;
  posix_spawnattr_destroy(&attributes);
  // Waiting in a thread reaps the opener, which would otherwise stay a zombie, without holding up
  // the caller.
  if (started) std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return started;
}

void keepPicturesOutOfTheHeap() {
#ifdef __GLIBC__
  // Setting the threshold also stops glibc from raising it by itself as large blocks are freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void catchStopSignals() {
  stopRequested = false;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { stopRequested = true; });
}

bool stopSignalArrived() {
  return stopRequested;
}

}  // namespace platform
