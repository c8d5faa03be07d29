#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Contents are bytes held in a std::string.
namespace vorne::Files {

enum class Status { Ok, Missing, Unreadable };

/// The error of a file that is there but is not a plain one: a link, a pipe, a device.
inline constexpr int kNotPlain = -1;

struct Contents {
  Status status = Status::Missing;
  std::string bytes;
  /// Why it could not be read: the system's error number, or `kNotPlain`.
  int error = 0;

  explicit operator bool() const { return status == Status::Ok; }
};

/// The most that is read of a file in the save folder: far more than any sheet, far less than memory.
inline constexpr std::size_t kLongestStored = 8 << 20;

/// A file of the game's own, such as its package, which may be a link or a pipe.
Contents Read(const std::filesystem::path& file);

/// A file in the save folder, which anyone may have put there: only a plain file is read, never through a
/// link, never waiting for a writer, and never more than `kLongestStored` bytes. Anything else is
/// unreadable: a folder with EISDIR, a longer file with EFBIG, and any other that is not a plain file with
/// `kNotPlain`.
Contents ReadStored(const std::filesystem::path& file);

/// For files the game cannot do without: throws an error that names the file.
std::string ReadOrThrow(const std::filesystem::path& file);

/// Replaces the file in one move: after a crash or a power cut it holds either the old bytes or the new.
/// On failure the old file stays, the cause is logged as a warning and the result is false.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// Replaces the file in one move, as `Write` does, but does not wait for the disk: for a copy of what the
/// game's package holds, made anew whenever it is loaded, which a power cut can cost but a killed game
/// cannot. A failure is logged once, until a write of the file works.
bool Refresh(const std::filesystem::path& file, std::string_view bytes);

/// Replaces the file at once, as `Write` does, but leaves the wait for the disk to a thread of its own:
/// a killed game loses nothing that this wrote, and a frame never waits for the disk. That thread then
/// puts the same bytes in the file's last good copy and syncs it and the folder, so that whatever a power
/// cut leaves of the file, the copy is whole. A failure is logged once, until a write of the file works.
bool Save(const std::filesystem::path& file, std::string_view bytes);

/// Tells that the file has no whole last good copy: until one is made, each `Save` of it writes the copy
/// first, and replaces the file only once the copy is on the disk, waiting for that copy alone. The disk
/// may make a rename last before the bytes of the file that it names, and so leave nothing whole. On a disk
/// slower than `kLongestSaveWait` such saves stop waiting and the syncing thread replaces the file after the
/// copy: until the disk catches up the file is a round behind what was saved, and a kill loses that round.
void CopyFirst(const std::filesystem::path& file);

/// Until `Settle`, every `Save`, `Refresh` and `SetAside` waits, so that a start that is refused leaves the
/// save folder as it found it. What waits is done in order by `Settle`: the files set aside first, then the
/// newest bytes of each file saved.
void HoldChanges();
/// Does what waited, and stops holding. A file that cannot be set aside then is never written over.
void Settle();
/// Forgets what waited, for a start that was refused, and stops holding.
void DropHeld();

/// Where `Save` keeps the last copy of the file that is known to be on the disk.
std::filesystem::path LastGoodCopy(const std::filesystem::path& file);

/// A saved file and its last good copy, as `ReadStored` finds them.
struct Saved {
  Contents file;
  Contents copy;
};

/// Reads what `Save` wrote. Throws, naming the file and the cause, if either of the two is there but cannot
/// be read: that is for the player to mend, and nothing may be touched before.
Saved ReadSaved(const std::filesystem::path& file);

/// Throws, naming the file and the cause, if the file is there but cannot be read.
void RequireReadable(const Contents& contents, const std::filesystem::path& file);

/// The error in words.
std::string Cause(int error);

/// Waits until what was saved is on the disk, or the time is up. False if it is not all there, or if a sync
/// failed since the last wait.
bool WaitForSaves(std::chrono::milliseconds longest);

/// How long quitting, or going to the background, waits for the saves.
inline constexpr std::chrono::milliseconds kLongestSaveWait{2000};

/// How often `Write`, `Refresh` or `Save` has been called. The benchmark tells by it which steps waited for
/// the disk.
int WriteCount();

bool Exists(const std::filesystem::path& file);

/// The files with that extension anywhere under `folder`, sorted. None if there is no such folder.
std::vector<std::filesystem::path> Under(const std::filesystem::path& folder, std::string_view extension);

/// False if there was nothing to remove, or it could not be done.
bool Remove(const std::filesystem::path& file);

/// Renames the file to `<name>.damaged`, or to `<name>.2.damaged` and so on where that is taken. Returns
/// the new path, or nothing if the file could not be moved. While changes are held, the name it will get.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// The few things that files are made of. The game goes through the disk's own; a test may put another in
/// its place to see, say, what a power cut leaves. Each call gives the system's error number, or 0.
class Layer {
 public:
  virtual ~Layer() = default;
  /// With `stored`, as `ReadStored` reads.
  virtual Contents Read(const std::filesystem::path& file, bool stored) = 0;
  /// Creates or replaces the file with these bytes; with `sync`, they are on the disk on return. Whatever is
  /// in its place that is not a plain file is removed first, never written through.
  virtual int Put(const std::filesystem::path& file, std::string_view bytes, bool sync) = 0;
  /// Brings the file's bytes, or a folder's names, to the disk.
  virtual int Sync(const std::filesystem::path& fileOrFolder) = 0;
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  /// Makes an empty file if there is no plain one, for a later `Put` to find ready.
  virtual int Reserve(const std::filesystem::path& file) = 0;
  virtual int Remove(const std::filesystem::path& file) = 0;
  virtual bool Exists(const std::filesystem::path& file) = 0;
};

/// The disk's own layer.
Layer& Disk();

/// Puts `layer` in the place of the disk's own, or puts that back with nothing. Waits for the saves first.
/// While another layer is in use, the saves run in step, unless `inStep` is false: what the threads of
/// `Save` would do is done by whoever waits for the saves (`WaitForSaves`, or a save that writes its copy
/// first), on that thread, so that the same calls come in the same order in every run. Out of step, the
/// threads call the layer as they call the disk, for a test of what a slow disk costs the game's thread.
void UseLayer(Layer* layer, bool inStep = true);

/// Keeps a second copy of the game out of a folder. The system frees it however the process ends.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws if it is locked already or cannot be written to.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int _descriptor;
};

/// A fresh folder that is deleted, with all it holds, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where this user's programs keep their data.
std::filesystem::path UserDataFolder();

}  // namespace vorne::Files
