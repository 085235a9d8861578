// Tries to lose the game: by killing it after every save, and by touching it at random.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <thread>

#include "play/Arguments.h"
#include "soak/Soak.h"

namespace {

constexpr auto USAGE =
    "usage: soak kill [--sample N] [--seed N] [--only SAVE [--keep DIR]] [WALKTHROUGH_FOLDER]\n"
    "       soak touch [--touches N] [--seed N] [--only RUN] [WALKTHROUGH_FOLDER]";

using Trial = std::function<void(int)>;

// Ends the child process here in either case. If it returned, the child would go on with the loop
// in `runInParallel` and fork trials of its own.
[[noreturn]] void runAndExit(const Trial& trial, int number) {
  try {
    trial(number);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    std::exit(1);
  }
  std::exit(0);
}

/// Gives each trial a process of its own, several at a time, and answers how many failed.
int runInParallel(const std::vector<int>& numbers, const Trial& trial) {
  std::map<pid_t, int> running;
  int failures = 0;
  const auto awaitOne = [&] {
    int status = 0;
    // Blocks until some child ends, and takes its entry out of the map, which frees a place and
    // yields the trial's number for the report.
    const auto finished = running.extract(wait(&status));
    if (status == 0) return;
    ++failures;
    // A trial killed from outside, by the kernel when memory runs out for one, says nothing of its own.
    if (WIFSIGNALED(status)) std::cerr << "killed by signal " << WTERMSIG(status) << '\n';
    std::cerr << "FAILED: repeat it with --only " << finished.mapped() << '\n';
  };
  for (const int number : numbers) {
    // `hardware_concurrency` may answer 0 when it does not know; at least one trial must be let
    // through, or this would wait with no child running.
    if (running.size() >= std::max(1U, std::thread::hardware_concurrency())) awaitOne();
    const pid_t child = fork();
    if (child < 0) throw PlayError("cannot start a process");
    if (child == 0) runAndExit(trial, number);
    running[child] = number;
  }
  while (!running.empty()) awaitOne();
  return failures;
}

// Draws distinct numbers from 0 up to `population`, the same ones for the same seed. A `count`
// above the population gives them all, in shuffled order.
std::vector<int> sample(int population, int count, std::uint32_t seed) {
  std::vector<int> all(population);
  std::iota(all.begin(), all.end(), 0);
  std::ranges::shuffle(all, std::mt19937(seed));
  all.resize(std::min(population, count));
  return all;
}

/// The saves before the last ending, after which there is nothing left to win.
int countSavesUnderWay(const Route& route) {
  // The leading newline ties the match to the start of a row, so that a row such as 21107,1 does
  // not count.
  const auto isWon = [](const Route::Moment& moment) {
    return moment.saved.contains("Item.csv") && moment.saved.at("Item.csv").find("\n1107,1") != std::string::npos;
  };
  // Searches from the back, and `base()` points just past the save it finds. If save 7 is the last
  // with that row, the answer is 8, for saves 0 to 7; without such a save it is 0.
  return static_cast<int>(std::find_if(route.moments.rbegin(), route.moments.rend(), isWon).base() -
                          route.moments.begin());
}

/// For a look at the save with `autoplay --data-dir`.
void keepFiles(const SavedFiles& saved, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : saved) {
    std::ofstream file(folder / name, std::ios::binary);
    if (!(file << bytes)) throw PlayError("cannot write " + (folder / name).string());
  }
}

int soak(Arguments arguments) {
  constexpr int TOUCHES_A_RUN = 1000;
  const std::uint32_t seed = std::stoul(arguments.option("--seed").value_or("1"));
  const int sampleSize = std::stoi(arguments.option("--sample").value_or("1000000"));
  // Rounds up to whole runs: 2500 touches make (2500 + 999) / 1000 = 3 runs, each of the full 1000
  // touches.
  const int runs = (std::stoi(arguments.option("--touches").value_or("1000000")) + TOUCHES_A_RUN - 1) / TOUCHES_A_RUN;
  const auto only = arguments.option("--only");
  const auto keep = arguments.option("--keep");
  const auto& words = arguments.operands();
  if (words.empty() || (words[0] != "kill" && words[0] != "touch")) throw PlayError(USAGE);
  const bool kills = words[0] == "kill";
  const std::filesystem::path folder = words.size() > 1 ? words[1] : "tests/walkthroughs";

  // Built once, before any fork, so every child inherits the recorded moments in its copy of the
  // memory.
  const Route route({folder / "story.play", folder / "bonus.play"});
  const int saves = countSavesUnderWay(route);
  if (saves == 0) throw PlayError("the walkthroughs do not reach the last ending");
  if (keep && (!kills || !only)) throw PlayError("--keep goes with kill and --only");
  // Written before the trial starts, so the files are there even if it fails. `at` throws for a
  // number beyond the recorded moments.
  if (keep) keepFiles(route.moments.at(std::stoi(*only)).saved, *keep);
  const Trial playOn = [&](int save) { playOnFrom(route, route.moments.at(save)); };
  const Trial touch = [&](int run) {
    // Depends only on the seed and the run's number: seed 1 and run 5 give 1000008. The save is
    // drawn from it too, so `--only` repeats a run exactly when given the same `--seed`.
    const std::uint32_t runSeed = seed * 1000003 + run;
    touchAtRandom(route.moments.at(sample(saves, 1, runSeed).front()).saved, TOUCHES_A_RUN, runSeed);
  };
  // A number given with `--only` replaces the whole list. Otherwise kill takes a sample of the
  // saves, by default up to a million, and touch takes every run.
  const auto numbers = only    ? std::vector{std::stoi(*only)}
                       : kills ? sample(saves, sampleSize, seed)
                               : sample(runs, runs, seed);
  const int failures = runInParallel(numbers, kills ? playOn : touch);
  std::cout << words[0] << ": " << std::ssize(numbers) - failures << " passed, " << failures << " failed\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int count, char** values) {
  try {
    return soak({count, values});
  } catch (const std::exception& error) {
    std::cerr << "soak: " << error.what() << '\n';
    return 1;
  }
}
