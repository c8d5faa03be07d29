#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vorne {

/// Whole numbers and texts by key. Every change is in the file by the time its call returns, and soon after
/// on the disk (see `Files::Save`).
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  /// A damaged file is kept under another name, and the store starts from the last good copy or empty.
  /// Throws if the file cannot be read.
  explicit Preferences(std::filesystem::path file);

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  /// `fallback` stands in for a missing value and for one of the other kind.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteAll();

 private:
  using Value = std::variant<int, std::string>;

  void Set(std::string_view key, Value value);
  bool Parse(const std::string& text);
  void Save();

  std::filesystem::path _file;
  std::map<std::string, Value, std::less<>> _values;
  bool _lastSaveFailed = false;
};

}  // namespace vorne
