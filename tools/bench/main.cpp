// Measures how fast and how small the game is, against yardsticks that are taken in the same run.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "bench/DrawnPlay.h"
#include "bench/ResidentTrace.h"
#include "engine/Stage.h"

namespace {

namespace fs = std::filesystem;

constexpr int LAUNCHES = 9;

// A value equal to the limit passes, so a limit of 0 allows exactly 0. A missed limit is only
// printed and does not change the exit status.
void report(const std::string& what, double value, const char* unit, double most) {
  std::printf("%-64s %7.2f%-3s at most %g%s%s\n", what.c_str(), value, unit, most, unit,
              value > most ? "  MISSED" : "");
  std::fflush(stdout);
}

// Rounded for the reader only; callers work out the ratio from the exact figures.
std::string inMilliseconds(double ours, double yardstick) {
  return " (" + std::to_string(std::lround(ours)) + " / " + std::to_string(std::lround(yardstick)) + " ms)";
}

/// Answers the empty window's memory.
double reportLaunch(const fs::path& scratch) {
  // The programs are expected beside this one. The quotes are for the shell that measureLaunch
  // starts, in case the path holds spaces.
  const std::string programs = "'" + fs::read_symlink("/proc/self/exe").parent_path().string() + "'";
  std::vector<double> game;
  std::vector<double> empty;
  Launch window;
  // The two programs take turns, so that a busy spell of the machine touches both. The memory
  // answered is that of the last round's empty window.
  for (int round = 0; round < LAUNCHES; ++round) {
    window = measureLaunch(programs + "/empty-window");
    empty.push_back(window.milliseconds);
    game.push_back(
        measureLaunch(programs + "/veruvo-voza --verbose --data-dir '" + scratch.string() + "'").milliseconds);
  }
  report("launch / empty window" + inMilliseconds(median(game), median(empty)), median(game) / median(empty), "x", 2);
  return window.megabytes;
}

void reportOpenings(const DrawnPlay& play) {
  std::vector<double> all = play.hubOpenings;
  std::pair<double, std::string> worst;
  for (const auto& [view, times] : play.closeUpOpenings) {
    all.insert(all.end(), times.begin(), times.end());
    // The best of its visits, so that a hiccup of the machine is not put down to the view.
    worst = std::max(worst, {std::ranges::min(times), view});
  }
  const double plain = median(play.plainLoads);
  report("new view / one PNG, median" + inMilliseconds(median(all), plain), median(all) / plain, "x", 1.25);
  report("  slowest but for hubs: " + worst.second + inMilliseconds(worst.first, plain), worst.first / plain, "x", 3);
}

void reportPlay(const fs::path& scratch, const std::vector<std::string>& scripts, double emptyWindowMegabytes) {
  // Started before the window and the renderer are made, so that their memory is in the first
  // peak.
  const auto trace = ResidentTrace::start();
  const auto takePeak = [&] { return trace ? trace->takePeakMegabytes() : takeRoughPeakMegabytes(); };
  DrawnPlay play(scratch);
  play.play(scripts);
  // Taking the peak also starts the next one, so the second figure covers what follows from here,
  // beginning with what the first run left held.
  const double firstPeak = takePeak();
  reportOpenings(play);
  const double frameMilliseconds = 1000. / engine::Stage::STEPS_PER_SECOND;
  // At 60 steps a second a frame lasts 16.7 ms, so a median of 0.5 ms would be 3 percent.
  report("own work in a frame of the grove", 100 * median(play.groveFrames) / frameMilliseconds, "%", 5);
  report("peak memory above the empty window", firstPeak - emptyWindowMegabytes, " MB", 300);
  play.forgetTimings();
  // The same object plays again, so the window, the renderer and whatever they keep are not
  // counted as growth.
  play.play(scripts);
  const double secondPeak = takePeak();
  report(
      trace ? "  more in a second run, as the kernel traces it" : "  more in a second run, as /proc roughly counts it",
      secondPeak - firstPeak, " MB", 0);
}

void reportFrames(const fs::path& scratch) {
  const FrameCounts counts = countFrames(scratch);
  report("frames in 2 s of a still screen (the title draws " + std::to_string(counts.animated) + ")", counts.still, "",
         0);
  report("frames in 2 s minimised", counts.minimised, "", 0);
}

/// Does not return, unless there is a display already.
void ensureDisplay(const std::vector<char*>& commandLine) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return;
  std::vector<const char*> words{"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1280x1280x24"};
  words.insert(words.end(), commandLine.begin(), commandLine.end());
  words.push_back(nullptr);
  // On success this process becomes xvfb-run, which starts the bench again with DISPLAY set, and
  // the check above then returns at once. Only a failure reaches the next line.
  execvp(words.front(), const_cast<char* const*>(words.data()));
  throw std::runtime_error("there is no display, and no xvfb-run to make one");
}

}  // namespace

int main(int count, char** values) {
  const fs::path scratch = fs::temp_directory_path() / ("veruvo-bench-" + std::to_string(getpid()));
  int status = 0;
  try {
    // Comes before anything is written, since a process replaced by exec would not reach the
    // clean-up at the end.
    ensureDisplay({values, values + count});
    std::vector<std::string> scripts(values + 1, values + count);
    if (scripts.empty()) scripts = {"tests/walkthroughs/story.play", "tests/walkthroughs/bonus.play"};
    // The launches are an argument, so they are finished before the play begins, and their result
    // is the memory that the play is compared with.
    reportPlay(scratch / "play", scripts, reportLaunch(scratch / "launch"));
    reportFrames(scratch / "frames");
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    status = 1;
  }
  // Runs after a failure too, when the objects that used the folder are already gone.
  fs::remove_all(scratch);
  return status;
}
