/*
 * Saves files while the disk hangs, and checks both how long the caller waits and in what order
 * the files reach the disk. OrderedDisk puts itself under Files as its layer, holds back synced
 * writes until Go, and passes the work on to the real disk. Saves go on in another thread than the
 * test's, so a mutex guards the flag and the events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Files.h"

namespace vorne {
namespace {

/// Stalls every synced write until Go, and keeps the order of renames and syncs.
class OrderedDisk final : public Files::Layer {
 public:
  OrderedDisk() { Files::UseLayer(this, /*inStep=*/false); }
  ~OrderedDisk() override {
    // Releases writes that are still stalled before the layer is taken away; a test that never
    // calls Go relies on this.
    Go();
    Files::UseLayer(nullptr);
  }
  void Go() {
    const std::lock_guard lock(_mutex);
    _stalled = false;
    _going.notify_all();
  }
  std::vector<std::string> Events() {
    const std::lock_guard lock(_mutex);
    return _events;
  }
  Files::Contents Read(const std::filesystem::path& file, bool stored) override {
    return Files::Disk().Read(file, stored);
  }
  int Put(const std::filesystem::path& file, std::string_view bytes, bool sync) override {
    if (sync) {
      std::unique_lock lock(_mutex);
      // Waiting gives up the mutex, so Go and Note can still take it. Once _stalled is false,
      // later writes pass without a stop.
      _going.wait(lock, [this] { return !_stalled; });
    }
    return Files::Disk().Put(file, bytes, sync);
  }
  int Sync(const std::filesystem::path& f) override {
    // Noted before the call, so the events show the order in which calls begin, not when they end.
    Note("sync " + f.filename().string());
    return Files::Disk().Sync(f);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Note("rename " + to.filename().string());
    return Files::Disk().Rename(from, to);
  }
  int Reserve(const std::filesystem::path& file) override { return Files::Disk().Reserve(file); }
  int Remove(const std::filesystem::path& file) override { return Files::Disk().Remove(file); }
  bool Exists(const std::filesystem::path& file) override { return Files::Disk().Exists(file); }

 private:
  void Note(std::string event) {
    const std::lock_guard lock(_mutex);
    _events.push_back(std::move(event));
  }
  std::mutex _mutex;
  std::condition_variable _going;
  bool _stalled = true;
  std::vector<std::string> _events;
};

TEST(SlowDiskTest, AFileBehindItsCopyIsRenamedOnlyAfterTheCopyAndTheFolderAreSynced) {
  Files::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "file";
  // Written before the stalled disk is in place, so it neither hangs nor shows up among the
  // events.
  Files::Write(file, "old");
  std::vector<std::string> events;
  {
    OrderedDisk disk;
    // Another file's copy is what the disk is stuck on when this file's wait runs out.
    EXPECT_TRUE(Files::Save(folder.Path() / "other", "other"));
    // Gives the other save time to get stuck first, so that this file's copy has to queue behind
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Files::CopyFirst(file);
    EXPECT_TRUE(Files::Save(file, "first"));  // its wait runs out
    EXPECT_TRUE(Files::Save(file, "second"));
    disk.Go();
    EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    // Taken after the saves are done, so the list is complete, and before the disk goes out of
    // scope.
    events = disk.Events();
  }
  std::string all;
  for (const std::string& event : events) all += event + "; ";
  const auto main = std::find(events.begin(), events.end(), "rename file");
  ASSERT_NE(main, events.end()) << all;
  // The copy is named and the folder synced before the file itself is replaced.
  const auto copy = std::find(events.begin(), main, "rename file.good");
  // The search ends at main, so getting main back means that no such rename came before the file's
  // own. The folder's sync is then looked for between the two in the same way.
  ASSERT_NE(copy, main) << all;
  EXPECT_NE(std::find(copy, main, "sync " + folder.Path().filename().string()), main) << all;
  EXPECT_EQ(Files::ReadStored(file).bytes, "second");
}

TEST(SlowDiskTest, AStartThatGivesSeveralFilesTheirCopiesWaitsOnceForASlowDisk) {
  using Clock = std::chrono::steady_clock;
  Files::TemporaryFolder folder;
  // Declared after the folder and so destroyed before it: the stalled writes are let go while the
  // folder object still exists.
  OrderedDisk disk;
  const Clock::time_point start = Clock::now();
  for (const char* name : {"RWSaveData.torvik", "RWItemData.torvik", "RWCostumeData.torvik"}) {
    Files::CopyFirst(folder.Path() / name);
    EXPECT_TRUE(Files::Save(folder.Path() / name, "bytes"));
  }
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  // Three files that each waited in full would take three times the longest wait, and two would
  // take twice; one and a half leaves room for a single wait only.
  EXPECT_LT(waited, Files::kLongestSaveWait * 3 / 2) << waited.count() << " ms on the game's thread";
}

}  // namespace
}  // namespace vorne
