/*
 * Gathers figures about whole processes: launch times by running a program and reading its output,
 * peak memory from /proc, and frame counts by running the real game loop while a second thread
 * plays the user with SDL events. Failure to get a memory or launch figure is thrown as a
 * runtime_error, not answered as 0.
 */
#include "bench/Measure.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/AppDelegate.h"
#include "platform/desktop/GameLoop.h"

using namespace std::chrono_literals;

namespace {

void sendWindowEvent(Uint8 kind) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
  SDL_PushEvent(&event);
}

void sendClick() {
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 320, .y = 300}};
    SDL_PushEvent(&event);
  }
}

/// Takes a first launch through the title, which is animated, to the question about the tutorial, which is still.
FrameCounts visitScreens(const std::atomic<int>& framesShown) {
  // The wait lets the screen settle, then the counter's growth over two seconds is the result.
  const auto countAfter = [&](std::chrono::seconds wait) {
    std::this_thread::sleep_for(wait);
    const int before = framesShown;
    std::this_thread::sleep_for(2s);
    return framesShown - before;
  };
  FrameCounts counts;
  counts.animated = countAfter(10s);
  sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  counts.minimised = countAfter(1s);
  sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
  sendClick();
  counts.still = countAfter(10s);
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  return counts;
}

}  // namespace

double median(std::vector<double> samples) {
  if (samples.empty()) throw std::runtime_error("the scripts never reach something that is to be measured");
  std::ranges::sort(samples);
  // With nine samples this is the fifth smallest. With an even number it is the upper of the two
  // in the middle, so four samples give the third.
  return samples[samples.size() / 2];
}

double peakMegabytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word;) {
    // The kernel writes this figure in units of 1024 bytes, so 100000 becomes 102.4 MB.
    if (word == "VmHWM:" && status >> word) return std::stod(word) * 1024 / 1e6;
  }
  throw std::runtime_error("cannot tell how much memory a process holds");
}

double takeRoughPeakMegabytes() {
  // Has to be read before the reset below, which wipes it.
  const double peak = peakMegabytes(getpid());
  // Sets the high-water mark back to what is held now.
  std::ofstream("/proc/self/clear_refs") << "5";
  return peak;
}

Launch measureLaunch(const std::string& command) {
  const Stopwatch stopwatch;
  // The shell prints its own process id and exec then puts the program in its place under the same
  // id, so the first line names the process to measure and to kill.
  const platform::Handle<FILE, pclose> output(popen(("echo $$; exec " + command).c_str(), "r"));
  pid_t process = 0;
  for (std::array<char, 256> line{}; output && std::fgets(line.data(), line.size(), output.get());) {
    if (process == 0) process = std::stoi(line.data());
    if (!std::string_view(line.data()).starts_with(platform::GameLoop::FIRST_FRAME)) continue;
    // The time is taken first, so reading /proc does not add to it.
    const Launch launch{stopwatch.milliseconds(), peakMegabytes(process)};
    // Must come before the return, because pclose waits for the program to end.
    kill(process, SIGKILL);
    return launch;
  }
  throw std::runtime_error(command + " showed no frame");
}

FrameCounts countFrames(const std::string& dataDirectory) {
  platform::DesktopPlatform desktop({.dataDirectory = dataDirectory}, platform::findResourceDirectory());
  engine::Engine engine(desktop.services());
  AppDelegate application;
  FrameCounts counts;
  // The loop occupies this thread until the visitor's quit event ends it, so the visitor needs a
  // thread of its own.
  std::jthread visitor([&] { counts = visitScreens(desktop.graphics.framesShown); });
  platform::GameLoop(desktop, engine, application).run();
  // Makes sure that the counts are written before they are returned.
  visitor.join();
  return counts;
}
