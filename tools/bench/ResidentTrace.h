#pragma once

#include <array>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

/// Follows the memory this process holds through the kernel's trace of every change to it.
///
/// The high-water mark in /proc is taken from counts that each processor keeps apart and adds in only every 32 pages,
/// so on a machine of many processors it can be a megabyte off either way. Each line of the trace carries the exact sum
/// at that moment. The trace wants the tracing file system and the right to use it, which usually means root.
class ResidentTrace {
 public:
  /// Nothing, where the kernel's trace cannot be had.
  static std::unique_ptr<ResidentTrace> start();

  explicit ResidentTrace(std::string folder);
  ResidentTrace(const ResidentTrace&) = delete;
  ResidentTrace& operator=(const ResidentTrace&) = delete;
  ~ResidentTrace();

  /// The most this process has held since the last call, once the trace has caught up with this moment. Throws if the
  /// kernel had to drop any of it.
  double takePeakMegabytes();

 private:
  /// The kinds of resident page that the kernel counts apart: files, anonymous memory, swap (which is not resident)
  /// and shared memory.
  static constexpr std::array<std::string_view, 4> KINDS{"MM_FILEPAGES", "MM_ANONPAGES", "MM_SWAPENTS",
                                                         "MM_SHMEMPAGES"};

  static constexpr std::size_t SWAP = 2;

  struct Memory {
    std::array<long, KINDS.size()> bytes{};
    long peak = 0;
    long resident() const { return bytes[0] + bytes[1] + bytes[3]; }
  };

  void write(const std::string& file, const std::string& text) const;
  void follow();
  void take(std::string_view line);
  long droppedEvents() const;

  const std::string folder;
  const std::string ownName;
  std::mutex mutex;
  std::condition_variable caughtUp;
  /// Keyed by the kernel's name for an address space, which differs from the process id: the first change made by
  /// this process's main thread says which is ours.
  std::map<std::string, Memory, std::less<>> spaces;
  std::string ownSpace;
  int pipe = -1;
  int marksWritten = 0;
  int marksSeen = 0;
  std::thread reader;
};
