#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"

namespace vorne::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

int writeCount = 0;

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

/// Returns the error number, or 0 once the bytes are on the disk.
int WriteAndSync(const fs::path& file, std::string_view bytes) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (descriptor < 0) return errno;
  const int error = WriteAll(descriptor, bytes) && fsync(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  return error;
}

}  // namespace

Contents Read(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {errno == ENOENT ? Status::Missing : Status::Unreadable, {}};
  Contents contents{Status::Ok, {}};
  if (!ReadAll(descriptor, contents.bytes)) contents = {Status::Unreadable, {}};
  close(descriptor);
  return contents;
}

std::string ReadOrThrow(const fs::path& file) {
  Contents contents = Read(file);
  if (contents) return std::move(contents.bytes);
  throw std::runtime_error(file.string() +
                           (contents.status == Status::Missing ? " is missing" : " cannot be read"));
}

bool Write(const fs::path& file, std::string_view bytes) {
  ++writeCount;
  const fs::path draft = file.string() + ".tmp";
  int error = WriteAndSync(draft, bytes);
  if (error == 0 && rename(draft.c_str(), file.c_str()) != 0) error = errno;
  if (error == 0) return true;
  unlink(draft.c_str());
  Log::Warning("cannot write " + file.string() + ": " + std::strerror(error));
  return false;
}

int WriteCount() { return writeCount; }

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

std::vector<std::filesystem::path> Under(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  if (!Exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

bool Remove(const fs::path& file) { return unlink(file.c_str()) == 0; }

std::optional<fs::path> SetAside(const fs::path& file) {
  fs::path target = file.string() + ".damaged";
  for (int number = 2; Exists(target); ++number)
    target = file.string() + "." + std::to_string(number) + ".damaged";
  if (rename(file.c_str(), target.c_str()) != 0) return std::nullopt;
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
