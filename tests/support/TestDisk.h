#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

namespace vorne {

/// A disk for one folder, held in memory, on which a power cut can be played, as harsh as a journaling file
/// system may be. Changes to names (a file made, renamed or removed) last in the order they were made: every
/// one before the last sync of anything for sure, and any number of the later ones as well, as the journal
/// commits when it likes. A file's bytes last only once that file is synced; until then, even where its name
/// lasted, a cut may leave them as they were, whole, cut short or ending in zeros. It can also fail calls on
/// purpose. Other folders go to the real disk. It takes the disk's place while it lives, and the saves run in
/// step meanwhile, so that a cut falls on the same call in every run.
class TestDisk final : public Files::Layer {
 public:
  TestDisk(std::filesystem::path folder, std::uint64_t seed);
  ~TestDisk() override;
  TestDisk(const TestDisk&) = delete;
  TestDisk& operator=(const TestDisk&) = delete;

  /// What a cut leaves of what was not yet sure.
  enum class Outcome {
    /// Drawn from the seed: any of the states that the journal may be in, and any tearing of the bytes.
    Drawn,
    /// The worst for a file whose name lasted before its bytes: every change to a name lasts, and every byte
    /// that was not synced reads as zero.
    Worst,
  };

  /// The power goes just before the `count`th change from now (a write, a sync, a rename or a removal).
  void CutBefore(int count, Outcome outcome = Outcome::Drawn);
  void Cut(Outcome outcome = Outcome::Drawn);
  bool IsCut() const;
  /// The power is back: a new game may start on what is left. Until then every call in the folder fails.
  void Restore();

  /// Every later write in the folder, or only those of `file`, fails with this error (0 for none).
  void FailWrites(int error, const std::filesystem::path& file = {});
  /// Every later read of this file fails with this error.
  void FailReads(const std::filesystem::path& file, int error);

  Files::Contents Read(const std::filesystem::path& file, bool stored) override;
  int Put(const std::filesystem::path& file, std::string_view bytes, bool sync) override;
  int Sync(const std::filesystem::path& fileOrFolder) override;
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int Reserve(const std::filesystem::path& file) override;
  int Remove(const std::filesystem::path& file) override;
  bool Exists(const std::filesystem::path& file) override;

 private:
  struct Bytes {
    std::string now;
    std::string synced;
  };
  using Names = std::map<std::filesystem::path, std::shared_ptr<Bytes>>;

  bool IsMine(const std::filesystem::path& file) const;
  /// Counts a change towards the cut. False if the power is off.
  bool Change();
  /// After a change to the names.
  void Journal();
  /// What a sync of anything does.
  void Commit();
  void CutNow(Outcome outcome);
  std::string Torn(const Bytes& bytes, Outcome outcome);

  const std::filesystem::path _folder;
  mutable std::mutex _mutex;
  std::mt19937_64 _random;
  Names _names;
  Names _syncedNames;
  /// The names after each change since the last sync.
  std::vector<Names> _journal;
  int _changesToCut = -1;
  Outcome _outcome = Outcome::Drawn;
  bool _cut = false;
  /// By file; the empty path for every file.
  std::map<std::filesystem::path, int> _writeErrors;
  std::map<std::filesystem::path, int> _readErrors;
};

}  // namespace vorne
