#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace assetc {

/// Runs pieces of work so that one that fails stops no other, and keeps what went wrong.
class Problems {
 public:
  void attempt(const std::function<void()>& work);
  /// Attempts `work(0)` to `work(count - 1)` on all cores.
  void attemptInParallel(size_t count, const std::function<void(size_t)>& work);

  const std::set<std::string>& messages() const { return messages_; }

 private:
  std::mutex mutex_;
  std::set<std::string> messages_;
};

}  // namespace assetc
