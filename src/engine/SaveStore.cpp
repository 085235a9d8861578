/*
 * Caches file contents and saves changes through a journal. stage updates both what read answers
 * and what is pending; commit writes the pending set to the journal, then to the files, and
 * removes the journal last.
 */
#include "engine/SaveStore.h"

#include <utility>

#include "engine/Platform.h"
#include "engine/Text.h"

namespace engine {
namespace {

constexpr const char* JOURNAL = "save.journal";

}  // namespace

SaveStore::SaveStore(FileSystem& files, std::string directory) : files(files), directory(std::move(directory)) {
  const auto journal = files.read(this->directory + JOURNAL);
  if (!journal) return;
  pending = fromLines(*journal);
  // Names with a slash are dropped, so entries land directly in the directory.
  std::erase_if(pending, [](const auto& entry) { return entry.first.find('/') != std::string::npos; });
  latest.insert(pending.begin(), pending.end());
  applyJournal();
}

std::optional<std::string> SaveStore::read(const std::string& name) {
  if (!latest.contains(name)) latest[name] = files.read(directory + name);
  return latest[name];
}

void SaveStore::stage(const std::string& name, std::string bytes) {
  // Set even for unchanged content, so that such a request also retries changes left by a failed
  // commit.
  saveRequested = true;
  if (read(name) == bytes) return;
  latest[name] = bytes;
  pending[name] = std::move(bytes);
}

bool SaveStore::commit() {
  if (!std::exchange(saveRequested, false) || pending.empty()) return !failing;
  // The directory is synced before any file is replaced, so the journal's rename is on disk first.
  const bool saved = files.replace(directory + JOURNAL, toLines(pending)) && files.sync(directory) && applyJournal();
  const bool isNewFailure = !saved && !failing;
  failing = !saved;
  if (isNewFailure && onFailure) onFailure();
  return saved;
}

bool SaveStore::applyJournal() {
  for (const auto& [name, bytes] : pending) {
    // On failure pending stays whole, and a later commit journals all of it again.
    if (!files.replace(directory + name, bytes)) return false;
  }
  // Should the removal itself be lost in a crash, the journal is applied once more, which changes nothing.
  if (!files.sync(directory) || !files.remove(directory + JOURNAL)) return false;
  pending.clear();
  return true;
}

}  // namespace engine
