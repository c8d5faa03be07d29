#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/TestDisk.h"

namespace vorne {
namespace {

using namespace std::string_literals;

class StorageTest : public testing::Test {
 protected:
  ~StorageTest() override { Files::WaitForSaves(Files::kLongestSaveWait); }

  Files::TemporaryFolder _folder;
  const std::filesystem::path _file = _folder.Path() / "file";
};

TEST_F(StorageTest, ReadTellsMissingFromUnreadable) {
  EXPECT_EQ(Files::Read(_file).status, Files::Status::Missing);
  EXPECT_EQ(Files::Read(_folder.Path()).status, Files::Status::Unreadable);

  const std::string bytes = "a\0b"s + std::string(200'000, 'x');
  ASSERT_TRUE(Files::Write(_file, bytes));
  EXPECT_EQ(Files::Read(_file).bytes, bytes);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile) {
  Files::Write(_file, "old");
  std::filesystem::create_directories(_folder.Path() / "file.tmp" / "not empty");
  EXPECT_FALSE(Files::Write(_file, "new"));
  EXPECT_EQ(Files::Read(_file).bytes, "old");
}

TEST_F(StorageTest, ASaveFolderThatIsALinkIsSyncedAllTheSame) {
  // Only the files in it are never reached through links.
  const std::filesystem::path real = _folder.Path() / "real", link = _folder.Path() / "link";
  std::filesystem::create_directory(real);
  std::filesystem::create_directory_symlink(real, link);
  ASSERT_TRUE(Files::Save(link / "file", "saved"));
  EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
  EXPECT_EQ(Files::ReadStored(real / "file.good").bytes, "saved");
}

TEST_F(StorageTest, ASaveThatWritesItsCopyFirstHangsOnThatCopyAlone) {
  TestDisk disk(_folder.Path(), 1);
  const auto draftOfCopy = [](const std::filesystem::path& file) {
    return Files::LastGoodCopy(file).string() + ".tmp";
  };
  // Another file whose copy cannot be written is nothing to this one.
  const std::filesystem::path other = _folder.Path() / "other";
  disk.FailWrites(EIO, draftOfCopy(other));
  ASSERT_TRUE(Files::Save(other, "other"));
  Files::CopyFirst(_file);
  EXPECT_TRUE(Files::Save(_file, "first"));
  EXPECT_EQ(Files::ReadStored(_file).bytes, "first");
  EXPECT_EQ(Files::ReadStored(Files::LastGoodCopy(_file)).bytes, "first");

  // Its own copy that cannot be written leaves the file as it was.
  const std::filesystem::path third = _folder.Path() / "third";
  Files::Write(third, "old");
  disk.FailWrites(EIO, draftOfCopy(third));
  Files::CopyFirst(third);
  EXPECT_FALSE(Files::Save(third, "new"));
  EXPECT_EQ(Files::ReadStored(third).bytes, "old");
}

/// The disk, on which every sync hangs while it is stalled, as a busy phone's flash can for seconds. It
/// keeps the order in which renames and syncs reach the disk.
class StalledDisk final : public Files::Layer {
 public:
  StalledDisk() { Files::UseLayer(this, /*inStep=*/false); }
  ~StalledDisk() override {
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
    if (sync) Wait();
    return Files::Disk().Put(file, bytes, sync);
  }
  int Sync(const std::filesystem::path& fileOrFolder) override {
    Wait();
    Note("sync " + fileOrFolder.filename().string());
    return Files::Disk().Sync(fileOrFolder);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Note("rename " + to.filename().string());
    return Files::Disk().Rename(from, to);
  }
  int Reserve(const std::filesystem::path& file) override { return Files::Disk().Reserve(file); }
  int Remove(const std::filesystem::path& file) override { return Files::Disk().Remove(file); }
  bool Exists(const std::filesystem::path& file) override { return Files::Disk().Exists(file); }

 private:
  void Wait() {
    std::unique_lock lock(_mutex);
    _going.wait(lock, [this] { return !_stalled; });
  }
  void Note(std::string event) {
    const std::lock_guard lock(_mutex);
    _events.push_back(std::move(event));
  }

  std::mutex _mutex;
  std::condition_variable _going;
  bool _stalled = true;
  std::vector<std::string> _events;
};

TEST_F(StorageTest, ACopyThatTakesTooLongIsWaitedForOnceAndTheFileFollowsIt) {
  using Clock = std::chrono::steady_clock;
  // The game may save nothing more while the copy hangs, or a coin at a time.
  for (const std::vector<std::string>& later : {std::vector<std::string>{}, {"second", "third"}}) {
    Files::Write(_file, "old");
    StalledDisk disk;
    Files::CopyFirst(_file);
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(Files::Save(_file, "first"));
    EXPECT_GE(Clock::now() - start, Files::kLongestSaveWait);
    // Later saves go behind that copy without a wait, and the file stays whole.
    const Clock::time_point second = Clock::now();
    for (const std::string& bytes : later) EXPECT_TRUE(Files::Save(_file, bytes));
    EXPECT_LT(Clock::now() - second, Files::kLongestSaveWait / 4);
    EXPECT_EQ(Files::ReadStored(_file).bytes, "old");

    disk.Go();
    EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    const std::string newest = later.empty() ? "first" : later.back();
    EXPECT_EQ(Files::ReadStored(_file).bytes, newest);
    EXPECT_EQ(Files::ReadStored(Files::LastGoodCopy(_file)).bytes, newest);
    // With its copy there, the file is saved as any other: at once, its copy after.
    EXPECT_TRUE(Files::Save(_file, "fourth"));
    EXPECT_EQ(Files::ReadStored(_file).bytes, "fourth");
    EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    EXPECT_EQ(Files::ReadStored(Files::LastGoodCopy(_file)).bytes, "fourth");
  }
}

TEST_F(StorageTest, AFileBehindItsCopyIsRenamedOnlyAfterTheCopyAndTheFolderAreSynced) {
  const std::filesystem::path& file = _file;
  Files::Write(file, "old");
  std::vector<std::string> events;
  {
    StalledDisk disk;
    // Another file's copy is what the disk is stuck on when this file's wait runs out.
    EXPECT_TRUE(Files::Save(_folder.Path() / "other", "other"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Files::CopyFirst(file);
    EXPECT_TRUE(Files::Save(file, "first"));  // its wait runs out
    EXPECT_TRUE(Files::Save(file, "second"));
    disk.Go();
    EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    events = disk.Events();
  }
  std::string all;
  for (const std::string& event : events) all += event + "; ";
  const auto main = std::find(events.begin(), events.end(), "rename file");
  ASSERT_NE(main, events.end()) << all;
  // The copy is named and the folder synced before the file itself is replaced.
  const auto copy = std::find(events.begin(), main, "rename file.good");
  ASSERT_NE(copy, main) << all;
  EXPECT_NE(std::find(copy, main, "sync " + _folder.Path().filename().string()), main) << all;
  EXPECT_EQ(Files::ReadStored(file).bytes, "second");
}

TEST_F(StorageTest, AStartThatGivesSeveralFilesTheirCopiesWaitsOnceForASlowDisk) {
  using Clock = std::chrono::steady_clock;
  StalledDisk disk;
  const Clock::time_point start = Clock::now();
  for (const char* name : {"RWSaveData.torvik", "RWItemData.torvik", "RWCostumeData.torvik"}) {
    Files::CopyFirst(_folder.Path() / name);
    EXPECT_TRUE(Files::Save(_folder.Path() / name, "bytes"));
  }
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  EXPECT_LT(waited, Files::kLongestSaveWait * 3 / 2) << waited.count() << " ms on the game's thread";
}

TEST_F(StorageTest, SettingAsideNeverReplacesAnEarlierCopy) {
  for (const char* bytes : {"first", "second"}) {
    Files::Write(_file, bytes);
    ASSERT_TRUE(Files::SetAside(_file));
  }
  EXPECT_FALSE(Files::Exists(_file));
  EXPECT_EQ(Files::Read(_folder.Path() / "file.damaged").bytes, "first");
  EXPECT_EQ(Files::Read(_folder.Path() / "file.2.damaged").bytes, "second");
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsToldByItsCause) {
  // No one, root included, can make a folder under a plain file.
  const std::filesystem::path file = _folder.Path() / "file";
  Files::Write(file, "");
  try {
    Files::FolderLock lock(file / "saves");
    ADD_FAILURE() << "locked";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(std::strerror(ENOTDIR)), std::string::npos) << error.what();
  }
}

TEST_F(StorageTest, AFolderHasOneLockAtATime) {
  {
    const Files::FolderLock first(_folder.Path());
    EXPECT_THROW(Files::FolderLock{_folder.Path()}, std::runtime_error);
  }
  EXPECT_NO_THROW(Files::FolderLock{_folder.Path()});
}

TEST_F(StorageTest, PreferencesAreWrittenThrough) {
  Preferences preferences(_file);
  preferences.SetInt("count", -3);
  preferences.SetString("date", "한 \"x\"\n");

  const Preferences reread(_file);
  EXPECT_EQ(reread.GetInt("count"), -3);
  EXPECT_EQ(reread.GetString("date"), "한 \"x\"\n");
  EXPECT_EQ(reread.GetInt("date", 7), 7);

  preferences.DeleteAll();
  EXPECT_FALSE(Preferences(_file).HasKey("count"));
}

TEST_F(StorageTest, DamagedPreferencesAreKeptAndNoneAreRead) {
  // All that a power cut may leave of a file that was being written, and so no damage.
  Files::Write(_file, "");
  EXPECT_FALSE(Preferences(_file).HasKey("a"));
  EXPECT_FALSE(Files::Exists(_folder.Path() / "file.damaged"));

  for (const char* damaged : {"{\"a\": 1", "[1]", "{\"a\": 1, \"b\": 0.5}", "{\"a\": 99999999999}"}) {
    Files::Write(_file, damaged);
    Preferences preferences(_file);
    EXPECT_FALSE(preferences.HasKey("a")) << damaged;
    // Only once the start is sure.
    const auto kept = _folder.Path() / "file.damaged";
    EXPECT_FALSE(Files::Exists(kept));
    preferences.Settle();
    EXPECT_EQ(Files::ReadOrThrow(kept), damaged);
    Files::Remove(kept);
  }
}

TEST(CipherTest, MatchesTheStandardAndRejectsWhatItDidNotSeal) {
  // The AES-256 example of FIPS 197: key 00 01 .. 1f, block 00 11 .. ff.
  std::string key;
  std::string block;
  for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
  for (int i = 0; i < 16; ++i) block += static_cast<char>(i * 0x11);

  const std::string sealed = Cipher::Encrypt(key, block);
  EXPECT_EQ(sealed.substr(0, 16), "\x8e\xa2\xb7\xca\x51\x67\x45\xbf\xea\xfc\x49\x90\x4b\x49\x60\x89");
  EXPECT_EQ(sealed.size(), 32u);
  EXPECT_EQ(Cipher::Decrypt(key, sealed), block);

  EXPECT_FALSE(Cipher::Decrypt(key, sealed.substr(0, 31)));
  EXPECT_FALSE(Cipher::Decrypt(key, ""));
  EXPECT_FALSE(Cipher::Decrypt(std::string(32, 'k'), sealed));
  EXPECT_THROW(Cipher::Encrypt("short", block), std::invalid_argument);
}

}  // namespace
}  // namespace vorne
