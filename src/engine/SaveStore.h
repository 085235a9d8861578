#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class FileSystem;

/// The files of a saved game. Changes are staged, then committed together: after a crash at any moment the next start
/// finds either all of them or none.
///
/// A commit first writes every changed file into one journal and renames that into place, which is the moment it
/// counts. Only then are the files themselves replaced; a journal that is found at a start is finished then.
class SaveStore {
 public:
  SaveStore(FileSystem& files, std::string directory);

  /// The latest content, committed or not.
  std::optional<std::string> read(const std::string& name);
  /// Content that the file already has is not written again.
  void stage(const std::string& name, std::string bytes);
  /// Does nothing unless a save was asked for since the last call. After a failure the changes stay staged.
  bool commit();

  /// Called at the first of a run of failed commits.
  std::function<void()> onFailure;

 private:
  using Contents = std::map<std::string, std::string>;

  bool applyJournal();

  FileSystem& files;
  std::string directory;
  /// What `read` answers, for every file that was asked for.
  std::map<std::string, std::optional<std::string>> latest;
  /// What is not yet in the files themselves.
  Contents pending;
  bool saveRequested = false;
  bool failing = false;
};

SaveStore& saves();

}  // namespace engine
