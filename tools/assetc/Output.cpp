#include "assetc/Output.h"

#include <fstream>

namespace assetc {
namespace {

/// One line a file: its stamp, a tab and its name. Of two lines for a file, the later holds.
constexpr std::string_view kManifest = ".manifest";

}  // namespace

Output::Output(fs::path folder) : folder_(std::move(folder)) {
  fs::create_directories(folder_);
  std::ifstream manifest(folder_ / kManifest);
  for (std::string stamp, name; std::getline(manifest, stamp, '\t') && std::getline(manifest, name);) {
    earlierStamps_[name] = stamp;
  }
}

void Output::publish(const fs::path& name, const std::string& stamp, const std::function<std::string()>& bytes) {
  std::unique_lock lock(mutex_);
  if (!stamps_.try_emplace(name.string(), stamp).second) return;
  const auto earlier = earlierStamps_.find(name.string());
  if (earlier != earlierStamps_.end() && earlier->second == stamp && fs::exists(folder_ / name)) return;
  // Noted before it is written, so that an interrupted run leaves no file under a stamp that is not its own.
  std::ofstream(folder_ / kManifest, std::ios::app) << "unfinished\t" << name.string() << '\n';
  stamps_[name.string()] = "unfinished";
  lock.unlock();
  writeFile(folder_ / name, bytes());
  lock.lock();
  stamps_[name.string()] = stamp;
}

void Output::publishText(const fs::path& name, const std::string& text) {
  publish(name, digestOf(text), [&] { return text; });
}

void Output::removeStale() {
  for (const auto& [name, stamp] : earlierStamps_) {
    if (!stamps_.contains(name)) fs::remove(folder_ / name);
  }
  earlierStamps_.clear();
}

void Output::saveManifest() const {
  auto stamps = stamps_;
  stamps.insert(earlierStamps_.begin(), earlierStamps_.end());
  std::string text;
  for (const auto& [name, stamp] : stamps) text.append(stamp).append("\t").append(name).append("\n");
  writeFile(folder_ / kManifest, text);
}

}  // namespace assetc
