#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Contents are bytes held in a std::string.
namespace vorne::Files {

enum class Status { Ok, Missing, Unreadable };

struct Contents {
  Status status = Status::Missing;
  std::string bytes;

  explicit operator bool() const { return status == Status::Ok; }
};

Contents Read(const std::filesystem::path& file);

/// For files the game cannot do without: throws an error that names the file.
std::string ReadOrThrow(const std::filesystem::path& file);

/// Replaces the file in one move: after a crash or a power cut it holds either the old bytes or the new.
/// On failure the old file stays, the cause is logged as a warning and the result is false.
bool Write(const std::filesystem::path& file, std::string_view bytes);

/// How often `Write` has been called. The benchmark tells by it which steps waited for the disk.
int WriteCount();

bool Exists(const std::filesystem::path& file);

/// The files with that extension anywhere under `folder`, sorted. None if there is no such folder.
std::vector<std::filesystem::path> Under(const std::filesystem::path& folder, std::string_view extension);

/// False if there was nothing to remove, or it could not be done.
bool Remove(const std::filesystem::path& file);

/// Renames the file to `<name>.damaged`, or to `<name>.2.damaged` and so on where that is taken. Returns
/// the new path, or nothing if the file could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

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
