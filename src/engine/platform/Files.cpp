#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace vorne::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
/// The room a draft gets on the disk before the game writes it: one block, as the saved files are a few
/// hundred bytes to a kilobyte and a half, and so take one block each whatever is done.
constexpr off_t kDraftRoom = 4096;
/// How long the syncing thread gathers changes after each round of syncs.
constexpr std::chrono::milliseconds kGathering{100};
/// For the files of the save folder: a link is not followed, and opening a pipe does not wait for its other
/// end.
constexpr int kStoredFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

std::atomic<int> writeCount = 0;
std::atomic<Layer*> current = nullptr;
std::atomic<bool> currentInStep = false;

/// Reads to the end, or up to `most` bytes and then one more, to tell a longer file.
bool ReadAll(int descriptor, std::string& bytes, std::size_t most) {
  std::array<char, 1 << 16> block;
  while (bytes.size() <= most) {
    const ssize_t count = read(descriptor, block.data(), std::min(block.size(), most + 1 - bytes.size()));
    if (count == 0) return true;
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
  }
  return true;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

/// The error number that a file of that kind is unreadable with, or 0 for a plain file.
int KindError(mode_t mode) {
  if (S_ISREG(mode)) return 0;
  return S_ISDIR(mode) ? EISDIR : kNotPlain;
}

/// Opens a draft for writing, making it if there is none; -1 with errno set on failure. A link, hard or
/// symbolic, a pipe, a device or an empty folder in its place is removed first: the draft's name is the
/// game's own, and writing through a link would put the bytes where they do not belong. The first open does
/// not make the file, as that would hold the folder against the thread that makes the drafts.
int OpenDraft(const fs::path& draft) {
  const int descriptor = open(draft.c_str(), O_WRONLY | kStoredFlags);
  if (descriptor >= 0) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) return descriptor;
    close(descriptor);
  } else if (errno == ENOENT) {
    return open(draft.c_str(), O_WRONLY | O_CREAT | kStoredFlags, kFileMode);
  } else if (errno != EISDIR && errno != ELOOP && errno != ENXIO) {
    // Those are a folder, a link and a pipe that no one reads.
    return -1;
  }
  if (std::remove(draft.c_str()) != 0) return -1;
  return open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | kStoredFlags, kFileMode);
}

/// Closes the descriptor on the tidying thread.
void CloseLater(int descriptor);

/// The disk's own.
class DiskLayer final : public Layer {
 public:
  Contents Read(const fs::path& file, bool stored) override {
    const int descriptor = open(file.c_str(), O_RDONLY | (stored ? kStoredFlags : O_CLOEXEC));
    if (descriptor < 0) {
      if (errno == ENOENT) return {Status::Missing, {}, errno};
      return {Status::Unreadable, {}, stored && errno == ELOOP ? kNotPlain : errno};
    }
    struct stat status {};
    const std::size_t most = stored ? kLongestStored : SIZE_MAX - 1;
    Contents contents{Status::Ok, {}};
    if (fstat(descriptor, &status) != 0) {
      contents = {Status::Unreadable, {}, errno};
    } else if (const int kind = KindError(status.st_mode); stored && kind != 0) {
      contents = {Status::Unreadable, {}, kind};
    } else if (!ReadAll(descriptor, contents.bytes, most)) {
      contents = {Status::Unreadable, {}, errno};
    } else if (contents.bytes.size() > most) {
      contents = {Status::Unreadable, {}, EFBIG};
    }
    close(descriptor);
    return contents;
  }

  /// An empty file, such as `Reserve` leaves, is written as it is: even emptying it would cost a change on
  /// the disk's journal.
  int Put(const fs::path& file, std::string_view bytes, bool sync) override {
    const int descriptor = OpenDraft(file);
    if (descriptor < 0) return errno;
    struct stat status {};
    const bool empty = fstat(descriptor, &status) == 0 && status.st_size == 0;
    const int error = (empty || ftruncate(descriptor, 0) == 0) && WriteAll(descriptor, bytes) &&
                              (!sync || fsync(descriptor) == 0)
                          ? 0
                          : errno;
    close(descriptor);
    return error;
  }

  /// The save folder itself may well be a link; a pipe is not waited for.
  int Sync(const fs::path& fileOrFolder) override {
    const int descriptor = open(fileOrFolder.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    return error;
  }

  /// Freeing the file that the rename replaces can wait for a busy disk for milliseconds, so it is held open
  /// and freed on the tidying thread when that closes it.
  int Rename(const fs::path& from, const fs::path& to) override {
    const int replaced = open(to.c_str(), O_RDONLY | kStoredFlags);
    const int error = rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (replaced >= 0) CloseLater(replaced);
    return error;
  }

  /// Making a file waits for the disk's journal far longer than writing a few thousand bytes into one. Its
  /// room is taken on the disk now too: a rename over a file whose blocks the disk has yet to place makes
  /// some file systems (ext4) place and write them there and then, on the game's thread. Where the room
  /// cannot be taken, or a file outgrows it, the save works all the same, only slower.
  int Reserve(const fs::path& file) override {
    const int descriptor = OpenDraft(file);
    if (descriptor < 0) return errno;
    fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, kDraftRoom);
    close(descriptor);
    return 0;
  }

  int Remove(const fs::path& file) override { return unlink(file.c_str()) == 0 ? 0 : errno; }

  bool Exists(const fs::path& file) override {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
  }
};

Layer& Current() {
  Layer* layer = current.load();
  return layer ? *layer : Disk();
}

fs::path DraftOf(const fs::path& file) { return file.string() + ".tmp"; }

/// Returns the error number, or 0 once the file holds the bytes.
int Replace(const fs::path& file, std::string_view bytes, bool sync) {
  Layer& layer = Current();
  const fs::path draft = DraftOf(file);
  int error = layer.Put(draft, bytes, sync);
  if (error == 0) error = layer.Rename(draft, file);
  if (error != 0) layer.Remove(draft);
  return error;
}

std::string Failure(const fs::path& file, int error) {
  return "cannot write " + file.string() + ": " + std::strerror(error);
}

/// Brings what the game saved to the disk, away from the game's thread, on two threads of its own. It is
/// never destroyed, as the game may end while they work.
///
/// Those threads rest while the saves run in step, as they do while a test has put a layer of its own in the
/// disk's place, unless it asks for them. Whoever waits for the saves then does their work, so that a test
/// sees the same calls in the same order in every run.
class Syncer {
 public:
  static Syncer& Get() {
    static Syncer* const syncer = new Syncer();
    return *syncer;
  }

  /// Has the file's next draft made and, given bytes, its last good copy written with them.
  void Queue(const fs::path& file, std::optional<std::string_view> copy) {
    const std::lock_guard lock(_mutex);
    const bool syncsWereDue = !_pending.empty();
    const bool tidyingWasDue = TidyingIsDue();
    if (copy) _pending.insert_or_assign(file, std::string(*copy));
    _drafts.insert(DraftOf(file));
    Wake(copy && !syncsWereDue, !tidyingWasDue);
  }

  enum class First {
    /// The copy of these bytes is on the disk: the file may be replaced.
    Kept,
    /// The copy of earlier bytes is on the disk, and the file beside it: the file is saved as any other.
    Earlier,
    /// The syncing thread has the copy, and replaces the file itself once the copy is on the disk.
    Behind,
    Failed,
  };

  /// Writes the file's copy without letting changes gather first, and waits for that copy alone: another
  /// file's failure, or changes saved after, are nothing to it. Once a wait has run out, no file is waited
  /// for again until the disk has caught up: their copies go to the syncing thread as every other does, and
  /// that thread replaces each file after its copy is on the disk. A slow disk would otherwise cost every
  /// coin a wait. Until then a file on the disk is a round behind what was saved, and a kill loses that
  /// round.
  First KeepFirst(const fs::path& file, std::string_view bytes, std::chrono::milliseconds longest) {
    std::unique_lock lock(_mutex);
    if (_copiedFirst.erase(file)) return First::Earlier;
    _pending.insert_or_assign(file, std::string(bytes));
    // While the disk is behind on a first copy, no other file waits for its own: a start that gives several
    // files their copies would otherwise wait the longest wait for each of them.
    if (!_copyingFirst.empty()) {
      _copyingFirst.insert(file);
      Wake(true, false);
      return First::Behind;
    }
    _urgent.insert(file);
    const auto kept = [&] { return !_pending.contains(file) && !_keeping.contains(file); };
    bool inTime = true;
    if (InStep()) {
      RoundInStep(lock);
    } else {
      ++_waiting;
      Wake(true, false);
      inTime = _idle.wait_for(lock, longest, kept);
      --_waiting;
    }
    _urgent.erase(file);
    if (!inTime) {
      // The round under way did not know to replace the file after the copy, so the next one does both.
      _copyingFirst.insert(file);
      _pending.try_emplace(file, bytes);
      if (_failing.insert(file).second)
        _failures.push_back(fmt::format("cannot write {}: the disk took longer than {} ms",
                                        LastGoodCopy(file).string(), longest.count()));
      return First::Behind;
    }
    return _failing.contains(file) ? First::Failed : First::Kept;
  }

  void Close(int descriptor) {
    std::unique_lock lock(_mutex);
    if (InStep()) {
      lock.unlock();
      close(descriptor);
      return;
    }
    const bool tidyingWasDue = TidyingIsDue();
    _closing.push_back(descriptor);
    Wake(false, !tidyingWasDue);
  }

  bool WaitUntilIdle(std::chrono::milliseconds longest) {
    std::unique_lock lock(_mutex);
    bool idle = true;
    if (InStep()) {
      while (!_pending.empty() || TidyingIsDue()) RoundInStep(lock);
    } else {
      ++_waiting;
      _work.notify_one();
      idle = _idle.wait_for(lock, longest, [this] {
        return _pending.empty() && !_busy && _closing.empty() && _drafts.empty() && !_tidying;
      });
      --_waiting;
    }
    return idle && !std::exchange(_failedSinceWait, false);
  }

  /// What failed since the last call, a line a file, for the game's thread to log.
  std::vector<std::string> TakeFailures() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
  }

 private:
  Syncer() = default;

  bool InStep() const { return currentInStep.load(); }

  /// With the lock held.
  bool TidyingIsDue() const { return !_closing.empty() || !_drafts.empty(); }

  /// With the lock held. A thread is woken only for work that it did not have already, as each call costs
  /// the game's thread a call to the system when the thread is waiting.
  void Wake(bool syncs, bool tidying) {
    if (InStep()) return;
    if (!std::exchange(_running, true)) {
      std::thread(&Syncer::Run, this).detach();
      std::thread(&Syncer::Tidy, this).detach();
    }
    if (syncs) _work.notify_one();
    if (tidying) _tidy.notify_one();
  }

  /// Writes and syncs the copies that are due, with the lock held but not while at it: those that someone
  /// waits for alone, if any are due.
  void Round(std::unique_lock<std::mutex>& lock) {
    for (const fs::path& file : _urgent)
      if (auto due = _pending.extract(file)) _keeping.insert(std::move(due));
    if (_keeping.empty()) _keeping = std::exchange(_pending, {});
    std::set<fs::path> first;
    for (const auto& [file, bytes] : _keeping)
      if (_copyingFirst.contains(file)) first.insert(file);
    _busy = true;
    lock.unlock();
    std::map<fs::path, int> errors = Keep(_keeping);
    // Only this thread writes those files, until it tells the game's thread that their copy is there.
    std::set<fs::path> filesFailed;
    for (const fs::path& file : first)
      if (errors[file] == 0 && (errors[file] = Replace(file, _keeping.at(file), /*sync=*/false)) != 0)
        filesFailed.insert(file);
    lock.lock();
    for (const auto& [file, error] : errors) {
      _failedSinceWait |= error != 0;
      if (error == 0)
        _failing.erase(file);
      else if (_failing.insert(file).second)
        _failures.push_back(Failure(filesFailed.contains(file) ? file : LastGoodCopy(file), error));
      if (error == 0 && first.contains(file) && !_pending.contains(file)) {
        _copyingFirst.erase(file);
        _copiedFirst.insert(file);
      }
    }
    _keeping.clear();
    _busy = false;
    _idle.notify_all();
  }

  /// Closes replaced files and makes the game's next drafts, with the lock held but not while at it.
  void TidyRound(std::unique_lock<std::mutex>& lock) {
    const std::vector<int> closing = std::exchange(_closing, {});
    const std::set<fs::path> drafts = std::exchange(_drafts, {});
    _tidying = true;
    lock.unlock();
    for (const int descriptor : closing) close(descriptor);
    for (const fs::path& draft : drafts) Current().Reserve(draft);
    lock.lock();
    _tidying = false;
    _idle.notify_all();
  }

  /// Both rounds, in the order that the threads would most often take them, on the caller's thread; after
  /// any that a thread began before the saves ran in step.
  void RoundInStep(std::unique_lock<std::mutex>& lock) {
    _idle.wait(lock, [this] { return !_busy && !_tidying; });
    if (!_pending.empty()) Round(lock);
    if (TidyingIsDue()) TidyRound(lock);
  }

  /// Closes replaced files and makes the game's next drafts, on a thread of its own so as never to wait
  /// behind a slow sync: the game saves again within milliseconds.
  void Tidy() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _tidy.wait(lock, [this] { return !InStep() && TidyingIsDue(); });
      TidyRound(lock);
    }
  }

  /// A round of syncs is followed by a while in which changes gather, as they come in bursts, a coin at a
  /// time: every sync makes the disk's journal commit, and a rename on the game's thread may wait for that.
  /// Someone waiting for the saves cuts the while short.
  void Run() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(_mutex);
    Clock::time_point gathered = Clock::now();
    for (;;) {
      const auto syncsDue = [&] {
        return !InStep() && !_pending.empty() && (_waiting > 0 || Clock::now() >= gathered);
      };
      while (!syncsDue()) {
        if (_pending.empty() || InStep())
          _work.wait(lock);
        else
          _work.wait_until(lock, gathered);
      }
      Round(lock);
      gathered = Clock::now() + kGathering;
    }
  }

  /// Each file's copy is synced before it takes the copy's name, so that a copy is always whole; a sync of
  /// each folder then makes the names last.
  static std::map<fs::path, int> Keep(const std::map<fs::path, std::string>& batch) {
    std::map<fs::path, int> errors;
    std::map<fs::path, int> folders;
    for (const auto& [file, bytes] : batch) {
      errors[file] = Replace(LastGoodCopy(file), bytes, /*sync=*/true);
      folders.emplace(file.parent_path(), 0);
    }
    for (auto& [folder, error] : folders) error = Current().Sync(folder);
    for (auto& [file, error] : errors)
      if (error == 0) error = folders[file.parent_path()];
    return errors;
  }

  std::mutex _mutex;
  std::condition_variable _work;
  std::condition_variable _tidy;
  std::condition_variable _idle;
  /// The newest bytes of each file whose copy is due, and those of the round under way.
  std::map<fs::path, std::string> _pending;
  std::map<fs::path, std::string> _keeping;
  /// Files whose copy someone waits for.
  std::set<fs::path> _urgent;
  /// Files without a whole copy whose wait for one ran out: this thread writes the file after its copy.
  std::set<fs::path> _copyingFirst;
  /// Those of them that have a whole copy now, and the file beside it, for the game's thread to take back.
  std::set<fs::path> _copiedFirst;
  std::vector<int> _closing;
  /// Drafts for the game's next saves, to be made before it needs them.
  std::set<fs::path> _drafts;
  bool _running = false;
  bool _busy = false;
  bool _tidying = false;
  /// How many are waiting for the saves.
  int _waiting = 0;
  bool _failedSinceWait = false;
  /// Files whose copy failed last, and has been told.
  std::set<fs::path> _failing;
  std::vector<std::string> _failures;
};

void CloseLater(int descriptor) { Syncer::Get().Close(descriptor); }

/// Files whose last write failed, and has been told. Only the game's thread saves.
std::set<fs::path> failingSaves;

void LogFailedSyncs() {
  for (const std::string& failure : Syncer::Get().TakeFailures()) Log::Warning(failure);
}

}  // namespace

Layer& Disk() {
  // Never destroyed: the syncing thread may still be at work when the game ends.
  static DiskLayer* const disk = new DiskLayer();
  return *disk;
}

void UseLayer(Layer* layer, bool inStep) {
  WaitForSaves(kLongestSaveWait);
  currentInStep = layer && inStep;
  current = layer;
}

Contents Read(const fs::path& file) { return Current().Read(file, /*stored=*/false); }

Contents ReadStored(const fs::path& file) { return Current().Read(file, /*stored=*/true); }

std::string ReadOrThrow(const fs::path& file) {
  Contents contents = Read(file);
  if (contents) return std::move(contents.bytes);
  throw std::runtime_error(file.string() +
                           (contents.status == Status::Missing ? " is missing" : " cannot be read"));
}

bool Write(const fs::path& file, std::string_view bytes) {
  ++writeCount;
  const int error = Replace(file, bytes, /*sync=*/true);
  if (error != 0) Log::Warning(Failure(file, error));
  return error == 0;
}

namespace {

/// What waits for the start to be sure. Only the game's thread holds changes.
struct HeldChanges {
  bool holding = false;
  std::vector<std::pair<fs::path, fs::path>> setAsides;
  struct Write {
    fs::path file;
    std::string bytes;
    bool synced;
  };
  std::vector<Write> writes;
  /// Files whose damage could not be set aside.
  std::set<fs::path> keptOff;

  /// True if the write waits.
  bool Hold(const fs::path& file, std::string_view bytes, bool synced) {
    if (!holding) return false;
    const auto same = std::ranges::find(writes, file, &Write::file);
    if (same == writes.end())
      writes.push_back({file, std::string(bytes), synced});
    else
      same->bytes = bytes;
    return true;
  }
} held;

/// Files without a whole last good copy. Only the game's thread saves.
std::set<fs::path> withoutCopy;

}  // namespace

bool Refresh(const fs::path& file, std::string_view bytes) {
  if (held.keptOff.contains(file)) return false;
  if (held.Hold(file, bytes, /*synced=*/false)) return true;
  ++writeCount;
  if (const int error = Replace(file, bytes, /*sync=*/false); error != 0) {
    if (failingSaves.insert(file).second) Log::Warning(Failure(file, error));
    return false;
  }
  failingSaves.erase(file);
  return true;
}

bool Save(const fs::path& file, std::string_view bytes) {
  if (held.keptOff.contains(file) || held.keptOff.contains(LastGoodCopy(file))) return false;
  if (held.Hold(file, bytes, /*synced=*/true)) return true;
  LogFailedSyncs();
  if (withoutCopy.contains(file)) {
    // The copy goes the way of every other, only at once and waited for; until it is there, the file stays.
    const Syncer::First first = Syncer::Get().KeepFirst(file, bytes, kLongestSaveWait);
    LogFailedSyncs();
    if (first == Syncer::First::Failed) return false;
    if (first == Syncer::First::Behind) return true;
    withoutCopy.erase(file);
    if (first == Syncer::First::Kept) {
      if (!Refresh(file, bytes)) return false;
      Syncer::Get().Queue(file, std::nullopt);
      return true;
    }
  }
  if (!Refresh(file, bytes)) return false;
  Syncer::Get().Queue(file, bytes);
  return true;
}

void CopyFirst(const fs::path& file) { withoutCopy.insert(file); }

fs::path LastGoodCopy(const fs::path& file) { return file.string() + ".good"; }

Saved ReadSaved(const fs::path& file) {
  const fs::path copy = LastGoodCopy(file);
  Saved saved{ReadStored(file), ReadStored(copy)};
  RequireReadable(saved.file, file);
  RequireReadable(saved.copy, copy);
  // Whatever else lies at a draft's name is replaced at the next save, but a folder with files in it is
  // the player's to clear: every save of the file would fail.
  for (const fs::path& draft : {DraftOf(file), DraftOf(copy)}) {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(draft, error)) && !fs::is_empty(draft, error))
      throw std::runtime_error("cannot write " + draft.string() + ": it is a folder with files in it");
  }
  return saved;
}

void RequireReadable(const Contents& contents, const fs::path& file) {
  if (contents.status == Status::Unreadable)
    throw std::runtime_error("cannot read " + file.string() + ": " + Cause(contents.error));
}

std::string Cause(int error) { return error == kNotPlain ? "it is not a plain file" : std::strerror(error); }

bool WaitForSaves(std::chrono::milliseconds longest) {
  const bool done = Syncer::Get().WaitUntilIdle(longest);
  LogFailedSyncs();
  return done;
}

int WriteCount() { return writeCount; }

bool Exists(const fs::path& file) { return Current().Exists(file); }

std::vector<std::filesystem::path> Under(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  if (!Exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

bool Remove(const fs::path& file) { return Current().Remove(file) == 0; }

std::optional<fs::path> SetAside(const fs::path& file) {
  const auto taken = [](const fs::path& name) {
    return Exists(name) || std::ranges::find(held.setAsides, name, &std::pair<fs::path, fs::path>::second) !=
                               held.setAsides.end();
  };
  fs::path target = file.string() + ".damaged";
  for (int number = 2; taken(target); ++number)
    target = file.string() + "." + std::to_string(number) + ".damaged";
  if (held.holding) {
    held.setAsides.emplace_back(file, target);
    return target;
  }
  if (Current().Rename(file, target) != 0) return std::nullopt;
  return target;
}

void HoldChanges() { held = {.holding = true}; }

void Settle() {
  if (!held.holding) return;
  HeldChanges now = std::exchange(held, {});
  for (const auto& [file, target] : now.setAsides) {
    if (Current().Rename(file, target) == 0) continue;
    Log::Warning(file.string() + " cannot be moved out of the way; changes to it will not be saved");
    held.keptOff.insert(file);
  }
  for (const auto& [file, bytes, synced] : now.writes) synced ? Save(file, bytes) : Refresh(file, bytes);
}

void DropHeld() { held = {}; }

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    throw std::runtime_error("cannot make the save folder " + folder.string() + ": " + error.message());
  _descriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | kStoredFlags, kFileMode);
  if (_descriptor < 0)
    throw std::runtime_error("cannot use the save folder " + folder.string() + ": " + std::strerror(errno));
  // Some network file systems have no locks at all, which is no reason not to play.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw std::runtime_error("another copy of the game is already using the save folder " + folder.string());
  }
}

FolderLock::~FolderLock() { close(_descriptor); }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "vorne-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create the temporary folder " + pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path UserDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
  throw std::runtime_error("cannot find the user's data folder: HOME is not set");
}

}  // namespace vorne::Files
