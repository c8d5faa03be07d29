#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorne {

/// Whole numbers and texts by key. Every change is in the file by the time its call returns, and soon after
/// on the disk (see `Files::Save`).
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  /// Reads the file, or its last good copy where the file is damaged, or starts empty; touches nothing, so
  /// that a start refused later leaves the folder as it was. Throws if the file cannot be read.
  explicit Preferences(std::filesystem::path file);

  /// Once the start is sure: a damaged file is kept under another name, a file that was read from its copy
  /// is written again, and one without a whole copy gets it. The first change does it too.
  void Settle();

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  /// `fallback` stands in for a missing value and for one of the other kind.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteAll();

 private:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  void Set(std::string_view key, Value value);
  /// Nothing if the text is empty or damaged.
  static std::optional<Values> Parse(std::string_view text);
  void Save();
  void SetAsideDamaged();

  std::filesystem::path _file;
  Values _values;
  bool _lastSaveFailed = false;
  /// Damaged files, to be set aside when the store settles.
  std::vector<std::filesystem::path> _damaged;
  bool _fromCopy = false;
  /// Whether the next save must write the last good copy before the file: there is a file to lose, and no
  /// whole copy of it.
  bool _copyFirst = false;
};

}  // namespace vorne
