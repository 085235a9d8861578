/*
 * Runs work under a handler that turns standard exceptions into messages, kept once each; in
 * parallel, threads draw indexes from one counter.
 */
#include "assetc/Problems.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace assetc {

void Problems::attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    const std::lock_guard lock(mutex_);
    messages_.insert(error.what());
  }
}

void Problems::attemptInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // The core count may be reported as 0, hence at least one thread. Leaving the function joins
  // them, so `next` and `work` outlast their use.
  std::vector<std::jthread> threads(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) attempt([&] { work(index); });
    });
  }
}

}  // namespace assetc
