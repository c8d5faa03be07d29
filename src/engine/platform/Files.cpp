#include "engine/platform/Files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace vorne::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
/// The room a draft gets on the disk before the game writes it: the saved sheets are a few kilobytes.
constexpr off_t kDraftRoom = 16 * 1024;
/// How long the syncing thread gathers changes after each round of syncs.
constexpr std::chrono::milliseconds kGathering{100};

std::atomic<int> writeCount = 0;
std::atomic<Layer*> current = nullptr;

bool ReadAll(int descriptor, std::string& bytes) {
  std::array<char, 1 << 16> block;
  for (;;) {
    const ssize_t count = read(descriptor, block.data(), block.size());
    if (count == 0) return true;
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
  }
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

/// Closes the descriptor on the tidying thread.
void CloseLater(int descriptor);

/// The disk's own.
class DiskLayer final : public Layer {
 public:
  Contents Read(const fs::path& file) override {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {errno == ENOENT ? Status::Missing : Status::Unreadable, {}, errno};
    Contents contents{Status::Ok, {}};
    if (!ReadAll(descriptor, contents.bytes)) contents = {Status::Unreadable, {}, errno};
    close(descriptor);
    return contents;
  }

  DiskLayer() {
    pthread_atfork([] { Get()._sparesMutex.lock(); }, [] { Get()._sparesMutex.unlock(); },
                   [] { Get().ForgetSpares(); });
  }

  /// An empty file, such as `Reserve` leaves, is written as it is: even emptying it would cost a change on
  /// the disk's journal. A file saved twice in one step finds no draft the second time: it takes a spare.
  int Put(const fs::path& file, std::string_view bytes, bool sync) override {
    int descriptor = -1;
    if (!sync) {
      // Not making it, if it is there, keeps the folder free for the thread that makes the drafts.
      descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
      if (descriptor < 0 && errno == ENOENT && Drafted(file)) descriptor = NamedSpare(file);
    }
    if (descriptor < 0) descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode);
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

  int Sync(const fs::path& fileOrFolder) override {
    const int descriptor = open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    return error;
  }

  /// Freeing the file that the rename replaces can wait for a busy disk for milliseconds, so it is held open
  /// and freed on the tidying thread when that closes it.
  int Rename(const fs::path& from, const fs::path& to) override {
    const int replaced = open(to.c_str(), O_RDONLY | O_CLOEXEC);
    const int error = rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (replaced >= 0) CloseLater(replaced);
    return error;
  }

  /// Making a file waits for the disk's journal far longer than writing a few thousand bytes into one.
  /// Its room is taken on the disk now too: a rename over a file whose blocks the disk has yet to place
  /// makes some file systems (ext4) write them out there and then, on the game's thread. Where the room
  /// cannot be taken, or a sheet outgrows it, the save works all the same, only slower.
  int Reserve(const fs::path& file) override {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode);
    if (descriptor < 0) return errno;
    fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, kDraftRoom);
    close(descriptor);
    {
      const std::lock_guard lock(_sparesMutex);
      _drafted.insert(file);
    }
    AddSpares(file.parent_path());
    return 0;
  }

  int Remove(const fs::path& file) override { return unlink(file.c_str()) == 0 ? 0 : errno; }

  bool Exists(const fs::path& file) override {
    std::error_code ignored;
    return fs::exists(file, ignored);
  }

 private:
  static DiskLayer& Get() { return static_cast<DiskLayer&>(Disk()); }

  /// Files that have no name yet, each with its room taken, made ahead of time in the folder that was saved
  /// in last: the game saves in one. Naming one costs the game's thread half of what making a file does.
  void AddSpares(const fs::path& folder) {
    std::unique_lock lock(_sparesMutex);
    if (!_sparesWork) return;
    if (folder != _spareFolder) {
      const std::vector<int> others = std::exchange(_spares, {});
      _spareFolder = folder;
      lock.unlock();
      // This is the tidying thread.
      for (const int spare : others) close(spare);
      lock.lock();
    }
    // Only this thread changes the folder, so it stays the same while the lock is let go.
    while (_spares.size() < kSpares) {
      lock.unlock();
      const int spare = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kFileMode);
      const int error = errno;
      if (spare >= 0) fallocate(spare, FALLOC_FL_KEEP_SIZE, 0, kDraftRoom);
      lock.lock();
      if (spare < 0) {
        // Not every file system has them; a full disk passes.
        if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) _sparesWork = false;
        return;
      }
      _spares.push_back(spare);
    }
  }

  /// Whether the file is the draft of something saved, as only those are given spares.
  bool Drafted(const fs::path& file) {
    const std::lock_guard lock(_sparesMutex);
    return _drafted.contains(file);
  }

  /// A spare under the file's name, open for writing; -1 if there is none.
  int NamedSpare(const fs::path& file) {
    int spare = -1;
    {
      const std::lock_guard lock(_sparesMutex);
      if (_spares.empty() || file.parent_path() != _spareFolder) return -1;
      spare = _spares.back();
      _spares.pop_back();
    }
    // Linking by descriptor itself takes a privilege; through its name in /proc it does not.
    const std::string self = "/proc/self/fd/" + std::to_string(spare);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0) return spare;
    const int error = errno;
    {
      const std::lock_guard lock(_sparesMutex);
      // The draft was made meanwhile, and the spare goes back.
      if (error == EEXIST && file.parent_path() == _spareFolder) {
        _spares.push_back(spare);
        return -1;
      }
      // Without /proc, or where a file system will not link one, it would fail each time.
      if (error == ENOENT || error == EPERM || error == EXDEV || error == EOPNOTSUPP) _sparesWork = false;
    }
    // Closing frees it, which is for the tidying thread to wait for.
    CloseLater(spare);
    return -1;
  }

  /// A forked child shares the descriptors with its parent, and so must not write into them.
  void ForgetSpares() {
    _sparesMutex.unlock();
    for (const int spare : std::exchange(_spares, {})) close(spare);
  }

  static constexpr std::size_t kSpares = 2;
  std::mutex _sparesMutex;
  fs::path _spareFolder;
  std::vector<int> _spares;
  std::set<fs::path> _drafted;
  /// False once the system has refused to make or name one.
  bool _sparesWork = true;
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
/// never destroyed, as the game may end while they work. The child of a fork has no such threads and starts
/// none: its saves reach their files, and the disk whenever the system gets to them.
class Syncer {
 public:
  static Syncer& Get() {
    static Syncer* const syncer = new Syncer();
    return *syncer;
  }

  void Queue(const fs::path& file, std::string_view bytes) {
    const std::lock_guard lock(_mutex);
    const bool syncsWereDue = !_pending.empty();
    const bool tidyingWasDue = TidyingIsDue();
    _pending.insert_or_assign(file, std::string(bytes));
    _drafts.insert(DraftOf(file));
    Wake(!syncsWereDue, !tidyingWasDue);
  }

  void Close(int descriptor) {
    std::unique_lock lock(_mutex);
    if (_forked) {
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
    ++_waiting;
    _work.notify_one();
    const bool idle = _idle.wait_for(lock, longest, [this] {
      return _forked || (_pending.empty() && !_busy && _closing.empty() && _drafts.empty() && !_tidying);
    });
    --_waiting;
    return idle && !_forked && !std::exchange(_failedSinceWait, false);
  }

  /// What failed since the last call, a line a file, for the game's thread to log.
  std::vector<std::string> TakeFailures() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
  }

 private:
  Syncer() {
    pthread_atfork([] { Get()._mutex.lock(); }, [] { Get()._mutex.unlock(); }, [] { Get().AfterFork(); });
  }

  /// With the lock held.
  bool TidyingIsDue() const { return !_closing.empty() || !_drafts.empty(); }

  /// With the lock held. A thread is woken only for work that it did not have already, as each call costs
  /// the game's thread a call to the system when the thread is waiting.
  void Wake(bool syncs, bool tidying) {
    if (_forked) return;
    if (!std::exchange(_running, true)) {
      std::thread(&Syncer::Run, this).detach();
      std::thread(&Syncer::Tidy, this).detach();
    }
    if (syncs) _work.notify_one();
    if (tidying) _tidy.notify_one();
  }

  void AfterFork() {
    _mutex.unlock();
    _forked = true;
  }

  /// Closes replaced files and makes the game's next drafts, on a thread of its own so as never to wait
  /// behind a slow sync: the game saves again within milliseconds.
  void Tidy() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _tidy.wait(lock, [this] { return TidyingIsDue(); });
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
  }

  /// A round of syncs is followed by a while in which changes gather, as they come in bursts, a coin at a
  /// time: every sync makes the disk's journal commit, and a rename on the game's thread may wait for that.
  /// Someone waiting for the saves cuts the while short.
  void Run() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(_mutex);
    Clock::time_point gathered = Clock::now();
    for (;;) {
      const auto syncsDue = [&] { return !_pending.empty() && (_waiting > 0 || Clock::now() >= gathered); };
      while (!syncsDue()) {
        if (_pending.empty())
          _work.wait(lock);
        else
          _work.wait_until(lock, gathered);
      }
      const std::map<fs::path, std::string> batch = std::exchange(_pending, {});
      _busy = true;
      lock.unlock();
      const std::map<fs::path, int> errors = Keep(batch);
      lock.lock();
      for (const auto& [file, error] : errors) {
        _failedSinceWait |= error != 0;
        if (error == 0)
          _failing.erase(file);
        else if (_failing.insert(file).second)
          _failures.push_back(Failure(LastGoodCopy(file), error));
      }
      gathered = Clock::now() + kGathering;
      _busy = false;
      _idle.notify_all();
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
  std::map<fs::path, std::string> _pending;
  std::vector<int> _closing;
  /// Drafts for the game's next saves, to be made before it needs them.
  std::set<fs::path> _drafts;
  bool _running = false;
  bool _busy = false;
  bool _tidying = false;
  bool _forked = false;
  /// How many are waiting for the saves.
  int _waiting = 0;
  bool _failedSinceWait = false;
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

void UseLayer(Layer* layer) {
  WaitForSaves(kLongestSaveWait);
  current = layer;
}

Contents Read(const fs::path& file) { return Current().Read(file); }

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

bool Refresh(const fs::path& file, std::string_view bytes) {
  ++writeCount;
  if (const int error = Replace(file, bytes, /*sync=*/false); error != 0) {
    if (failingSaves.insert(file).second) Log::Warning(Failure(file, error));
    return false;
  }
  failingSaves.erase(file);
  return true;
}

bool Save(const fs::path& file, std::string_view bytes) {
  LogFailedSyncs();
  if (!Refresh(file, bytes)) return false;
  Syncer::Get().Queue(file, bytes);
  return true;
}

fs::path LastGoodCopy(const fs::path& file) { return file.string() + ".good"; }

void ReadSaved(const fs::path& file, const std::function<bool(std::string_view)>& take,
               const std::function<void(const fs::path&)>& refused) {
  const fs::path copy = LastGoodCopy(file);
  Contents contents[] = {Read(file), Read(copy)};
  RequireReadable(contents[0], file);
  RequireReadable(contents[1], copy);
  if (!contents[0].bytes.empty() && take(contents[0].bytes)) return;
  if (!contents[0].bytes.empty()) refused(file);
  if (!contents[1].bytes.empty() && !take(contents[1].bytes)) refused(copy);
}

void RequireReadable(const Contents& contents, const fs::path& file) {
  if (contents.status == Status::Unreadable)
    throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(contents.error));
}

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
  fs::path target = file.string() + ".damaged";
  for (int number = 2; Exists(target); ++number)
    target = file.string() + "." + std::to_string(number) + ".damaged";
  if (Current().Rename(file, target) != 0) return std::nullopt;
  return target;
}

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  _descriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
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
