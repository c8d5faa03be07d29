/*
 * Keeps the files of one folder in memory and decides, when the power goes, which names and bytes
 * are left. A file has its bytes as last written and as last synced; the names have a synced map
 * and a journal of later ones. A call that changes something first goes through Change, which
 * counts down to the cut and may play it on the spot through CutNow and Torn. Those helpers touch
 * shared state without locking, so the caller must hold the mutex, which is not recursive.
 */
#include "support/TestDisk.h"

#include <cerrno>

namespace vorne {

namespace fs = std::filesystem;

TestDisk::TestDisk(fs::path folder, std::uint64_t seed) : _folder(std::move(folder)), _random(seed) {
  Files::UseLayer(this);
}

TestDisk::~TestDisk() { Files::UseLayer(nullptr); }

// Counts from zero: 0 cuts at the very next change, and 2 lets two through and cuts at the third.
void TestDisk::CutBefore(int count, Outcome outcome) {
  const std::lock_guard lock(_mutex);
  _changesToCut = count;
  _outcome = outcome;
}

void TestDisk::Cut(Outcome outcome) {
  const std::lock_guard lock(_mutex);
  CutNow(outcome);
}

bool TestDisk::IsCut() const {
  const std::lock_guard lock(_mutex);
  return _cut;
}

// Also calls off a pending count. What CutNow left stays, and so do the errors set by FailWrites
// and FailReads.
void TestDisk::Restore() {
  const std::lock_guard lock(_mutex);
  _cut = false;
  _changesToCut = -1;
}

void TestDisk::FailWrites(int error, const fs::path& file) {
  const std::lock_guard lock(_mutex);
  // An error for the whole folder replaces those of single files, so FailWrites(0) ends them all.
  if (file.empty()) _writeErrors.clear();
  _writeErrors[file] = error;
}

void TestDisk::FailReads(const fs::path& file, int error) {
  const std::lock_guard lock(_mutex);
  _readErrors[file] = error;
}

Files::Contents TestDisk::Read(const fs::path& file, bool stored) {
  if (!IsMine(file)) return Files::Disk().Read(file, stored);
  const std::lock_guard lock(_mutex);
  if (_cut) return {Files::Status::Unreadable, {}, EIO};
  if (const auto error = _readErrors.find(file); error != _readErrors.end())
    return {Files::Status::Unreadable, {}, error->second};
  const auto found = _names.find(file);
  if (found == _names.end()) return {Files::Status::Missing, {}, ENOENT};
  return {Files::Status::Ok, found->second->now};
}

int TestDisk::Put(const fs::path& file, std::string_view bytes, bool sync) {
  if (!IsMine(file)) return Files::Disk().Put(file, bytes, sync);
  const std::lock_guard lock(_mutex);
  // A synced write counts as two changes, so a cut can fall between the bytes and their sync. A
  // write that fails on purpose has been counted too.
  if (!Change()) return EIO;
  for (const fs::path& failing : {fs::path(), file})
    if (const auto error = _writeErrors.find(failing); error != _writeErrors.end() && error->second != 0)
      return error->second;
  std::shared_ptr<Bytes>& stored = _names[file];
  const bool made = !stored;
  if (made) stored = std::make_shared<Bytes>();
  stored->now = bytes;
  if (made) Journal();
  if (!sync) return 0;
  // A cut here replaces _names, so `stored` may dangle and must not be touched after a failure.
  if (!Change()) return EIO;
  stored->synced = stored->now;
  Commit();
  return 0;
}

int TestDisk::Sync(const fs::path& fileOrFolder) {
  if (fileOrFolder != _folder && !IsMine(fileOrFolder)) return Files::Disk().Sync(fileOrFolder);
  const std::lock_guard lock(_mutex);
  if (!Change()) return EIO;
  // The folder itself has no entry, so syncing it makes names last but no bytes.
  if (const auto found = _names.find(fileOrFolder); found != _names.end())
    found->second->synced = found->second->now;
  Commit();
  return 0;
}

int TestDisk::Rename(const fs::path& from, const fs::path& to) {
  if (!IsMine(from)) return Files::Disk().Rename(from, to);
  const std::lock_guard lock(_mutex);
  if (!Change()) return EIO;
  const auto found = _names.find(from);
  if (found == _names.end()) return ENOENT;
  // Holds the bytes while their entry is erased, and takes their unsynced state along to the new
  // name.
  const std::shared_ptr<Bytes> moved = found->second;
  _names.erase(found);
  _names[to] = moved;
  Journal();
  return 0;
}

int TestDisk::Reserve(const fs::path& file) {
  if (!IsMine(file)) return Files::Disk().Reserve(file);
  const std::lock_guard lock(_mutex);
  if (!Change()) return EIO;
  if (!_names.contains(file)) {
    _names[file] = std::make_shared<Bytes>();
    Journal();
  }
  return 0;
}

int TestDisk::Remove(const fs::path& file) {
  if (!IsMine(file)) return Files::Disk().Remove(file);
  const std::lock_guard lock(_mutex);
  if (!Change()) return EIO;
  if (!_names.erase(file)) return ENOENT;
  Journal();
  return 0;
}

bool TestDisk::Exists(const fs::path& file) {
  if (file == _folder) return true;
  if (!IsMine(file)) return Files::Disk().Exists(file);
  const std::lock_guard lock(_mutex);
  return _names.contains(file);
}

bool TestDisk::IsMine(const fs::path& file) const { return file.parent_path() == _folder; }

bool TestDisk::Change() {
  if (_changesToCut >= 0 && _changesToCut-- == 0) CutNow(_outcome);
  return !_cut;
}

// The copies share the Bytes, so an older state of the names still leads to a file's latest bytes.
void TestDisk::Journal() { _journal.push_back(_names); }

void TestDisk::Commit() {
  _syncedNames = _names;
  _journal.clear();
}

void TestDisk::CutNow(Outcome outcome) {
  if (_cut) return;
  _cut = true;
  // As often as not the journal has just committed, which is the worst for files whose bytes are not synced.
  const std::size_t lasted = outcome == Outcome::Worst || _random() % 2
                                 ? _journal.size()
                                 : std::uniform_int_distribution<std::size_t>(0, _journal.size())(_random);
  // With three maps in the journal, 2 takes the names after the second change and 0 those of the
  // last sync.
  _names = lasted == 0 ? _syncedNames : _journal[lasted - 1];
  for (auto& [name, bytes] : _names) bytes->now = bytes->synced = Torn(*bytes, outcome);
  Commit();
}

/// Some of what was written since the last sync: none, all, the first part, or that much and then zeros.
std::string TestDisk::Torn(const Bytes& bytes, Outcome outcome) {
  if (bytes.now == bytes.synced) return bytes.now;
  if (outcome == Outcome::Worst) return std::string(bytes.now.size(), '\0');
  // With "abcdef" written and 4 drawn, the last two cases give "abcd", and "abcd" followed by two
  // zeros.
  const std::size_t kept = std::uniform_int_distribution<std::size_t>(0, bytes.now.size())(_random);
  switch (_random() % 4) {
    case 0: return bytes.synced;
    case 1: return bytes.now;
    case 2: return bytes.now.substr(0, kept);
    default: return bytes.now.substr(0, kept) + std::string(bytes.now.size() - kept, '\0');
  }
}

}  // namespace vorne
