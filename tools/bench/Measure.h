#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class Stopwatch {
 public:
  double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start = Clock::now();
};

/// Throws when there are no samples.
double median(std::vector<double> samples);
/// The most memory that the running process has held so far, as the kernel roughly counts it.
double peakMegabytes(pid_t process);
/// The most memory that this process has held since the last call, as the kernel roughly counts it.
double takeRoughPeakMegabytes();

struct Launch {
  double milliseconds = 0;
  double megabytes = 0;
};

/// Starts the program, waits until it prints that its first frame is shown, and ends it.
Launch measureLaunch(const std::string& command);

/// Frames that the real loop draws in two seconds.
struct FrameCounts {
  int animated = 0;
  int minimised = 0;
  int still = 0;
};

FrameCounts countFrames(const std::string& dataDirectory);
