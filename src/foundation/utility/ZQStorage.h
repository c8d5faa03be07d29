#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorne::ZQ {

/// Whole files in the save folder. A load gives nothing if the file is missing or cannot be read; a save
/// that fails warns and leaves the old file whole.
class ZQStorage {
 public:
  static std::filesystem::path GetPath(const std::string& filename);
  static bool IsExist(const std::string& filename);
  static std::optional<std::string> LoadToBytes(const std::string& filename);
  /// UTF-8, whichever byte-order mark the file has.
  static std::optional<std::string> LoadToString(const std::string& filename);
  /// These two write the plain copies of the package's tables, made anew whenever they are loaded, so a write
  /// is not waited for. The saves have writers of their own.
  static bool SaveFromBytes(std::string_view bytes, const std::string& filename);
  static bool SaveFromString(std::string_view text, const std::string& filename);
  static bool Remove(const std::string& filename);
};

/// Where the package keeps the sheet `resource`, such as "DataStorage/SaveData".
std::filesystem::path ResourcePath(const std::string& resource);
std::optional<std::string> LoadResource(const std::string& resource);

/// Drops a byte-order mark, and turns the UTF-16 that one may announce into UTF-8.
std::string DecodeText(std::string_view bytes);

}  // namespace vorne::ZQ
