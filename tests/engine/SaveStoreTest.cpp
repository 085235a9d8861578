// A save that is half there after a crash or a full disk. Every write, sync, rename and removal fails in turn.
#include <gmock/gmock.h>

#include "engine/SaveStore.h"
#include "platform/headless/OverlayFileSystem.h"

namespace {

using engine::SaveStore;

/// A disk whose n-th change fails, or on which the power goes at that change. What was written but never synced is
/// lost in part.
class FaultyDisk : public platform::OverlayFileSystem {
 public:
  FaultyDisk() { createDirectory("/save/"); }

  bool write(const std::string& path, const std::string& bytes) override {
    // The base class carries out a rename through write and remove. They pass uncounted here, so
    // that a rename is one change that happens entirely or not at all.
    if (moving) return OverlayFileSystem::write(path, bytes);
    if (isOff()) return false;
    const bool works = proceeds();
    written.push_back(path);
    unsynced.insert(path);
    // A failing write still leaves the first half of its bytes behind, as a full disk would.
    return OverlayFileSystem::write(path, works ? bytes : bytes.substr(0, bytes.size() / 2)) && works;
  }

  bool sync(const std::string& path) override {
    if (!proceeds()) return false;
    unsynced.erase(path);
    return true;
  }

  bool rename(const std::string& from, const std::string& to) override {
    if (!proceeds()) return false;
    // Renaming does not sync: the contents stay at risk under their new name.
    if (unsynced.erase(from) > 0) unsynced.insert(to);
    moving = true;
    OverlayFileSystem::rename(from, to);
    moving = false;
    return true;
  }

  bool remove(const std::string& path) override { return (moving || proceeds()) && OverlayFileSystem::remove(path); }

  void failAt(int change, bool forGood) {
    untilFault = change;
    staysOff = forGood;
  }

  void reboot() {
    // Calls the base class directly, so that tearing the unsynced files neither counts as a change
    // nor fails.
    for (const auto& path : std::exchange(unsynced, {})) OverlayFileSystem::write(path, "torn");
    failAt(NEVER, false);
  }

  bool hasFailed() const { return untilFault < 0; }

  std::vector<std::string> written;

 private:
  static constexpr int NEVER = 1000;

  bool isOff() const { return staysOff && hasFailed(); }
  // failAt(2, ...) lets two changes pass; the third finds 0, fails and leaves -1, which
  // hasFailed() reads. Later changes work again unless the disk stays off.
  bool proceeds() { return untilFault-- != 0 && !isOff(); }

  int untilFault = NEVER;
  bool staysOff = false;
  bool moving = false;
  std::set<std::string> unsynced;
};

bool save(SaveStore& store, const std::string& version) {
  // The line break, the tab and the written-out \n check that contents survive any escaping on
  // their way through the store.
  for (const char* name : {"a", "b", "c"}) store.stage(name, version + "\n\t\\n");
  return store.commit();
}

std::string versionsOnDisk(FaultyDisk& disk) {
  disk.reboot();
  // Creating a store completes or discards an interrupted save, so it has to come before the files
  // are read.
  const SaveStore recovery(disk, "/save/");
  std::string versions;
  for (const std::string name : {"a", "b", "c"}) versions += disk.read("/save/" + name).value_or("?").front();
  return versions;
}

TEST(SaveStore, ACrashAtAnyPointLeavesTheOldFilesOrTheNew) {
  std::set<std::string> outcomes;
  // Moves the fault one change further each time until a save gets through without meeting it. A
  // mixture of versions would show up as an outcome such as "211".
  for (int change = 0;; ++change) {
    FaultyDisk disk;
    SaveStore store(disk, "/save/");
    save(store, "1");
    disk.failAt(change, true);
    const bool saved = save(store, "2");
    EXPECT_EQ(saved, !disk.hasFailed());
    outcomes.insert(versionsOnDisk(disk));
    if (saved) break;
  }
  EXPECT_THAT(outcomes, testing::ElementsAre("111", "222"));
}

TEST(SaveStore, AFailedSaveIsReportedOnceAndMadeGoodByTheNext) {
  for (int change = 0;; ++change) {
    FaultyDisk disk;
    SaveStore store(disk, "/save/");
    int reports = 0;
    store.onFailure = [&reports] { ++reports; };
    disk.failAt(change, true);
    if (save(store, "1")) break;
    EXPECT_FALSE(save(store, "2"));
    disk.failAt(1000, false);
    // Staging one file with the contents it already has is enough: the commit also brings out the
    // other files still waiting from the failed saves.
    store.stage("a", *store.read("a"));
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(versionsOnDisk(disk), "222") << change;
  }
}

TEST(SaveStore, AnUnchangedFileIsNotWrittenAgain) {
  FaultyDisk disk;
  SaveStore store(disk, "/save/");
  save(store, "1");
  disk.written.clear();
  save(store, "1");
  EXPECT_THAT(disk.written, testing::IsEmpty());
  store.stage("b", "2");
  store.commit();
  // Only the journal and the changed file are written, both under temporary names.
  EXPECT_THAT(disk.written, testing::ElementsAre("/save/save.journal.new", "/save/b.new"));
}

}  // namespace
