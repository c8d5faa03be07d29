#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/utility/TableList.h"

namespace vorne {

/// The save store: four sheets, each held in memory and written whole, enciphered, to a file of its own.
/// Rows count by position. SaveRows says what they mean, and how the game reads each cell, by which a file
/// is judged against its copy.
class TKManager {
 public:
  static constexpr const char* PATH_RESOURCE = "DataStorage/";
  static constexpr const char* SHEETNAME_ITEMDATA = "ItemData";
  static constexpr const char* SHEETNAME_SAVEDATA = "SaveData";
  static constexpr const char* SHEETNAME_ACHIEVEDATA = "AchieveData";
  static constexpr const char* SHEETNAME_NACHIEVEDATA = "NAchieveData";
  static constexpr const char* SHEETNAME_COSTUMEDATA = "CostumeData";
  static constexpr const char* FIRSTKEY_SAVEDATA = "saveID";
  static constexpr const char* kValueColumn = "saveValue";
  static constexpr const char* kStateColumn = "saveState";

  static constexpr bool isEncryptWhenSave = true;
  static constexpr const char* _prefix = "RW";
  static constexpr const char* _extension = ".torvik";

  /// The text of the sheet that was written last.
  static inline std::string tempString;
  static inline std::vector<std::string> saveKeyList;
  static inline TableList saveDataTableList;
  static inline TableList itemDataTableList;
  static inline TableList achievemantTableList;
  /// The achievement sheet of older versions. Only the migration reads it.
  static inline TableList preAchievemantTableList;
  static inline TableList costumeDataTableList;

  static void InitializeSaveKeyList();
  /// Forgets whatever was loaded before.
  static void LoadAllData();
  static void LoadSaveData();
  /// Whether there is an older achievement sheet and no newer one: neither the newer file nor its copy has
  /// bytes.
  static bool CheckSaveData();
  static void MoveSaveData();
  /// Loads the stored sheet, or its last good copy, with the rows that it lacks from the default. A damaged
  /// file is set aside, and the default takes the place of that or of a missing one. Throws if there is no
  /// default.
  static void LoadData(const std::string& sheet, TableList& rows, std::string_view firstKey);
  /// Saves each sheet that was loaded without a whole last good copy, its copy first, so that it gets one,
  /// and each that was loaded from its copy, so that its file is there again. Only once the start is sure: a
  /// start that is refused writes nothing, as the save folder holds its changes until the start is sure.
  static void GiveCopies();
  /// Throws, in a line that tells what to do, if a stored sheet cannot be read, or none opens with this key
  /// and one looks sealed with another. Nothing is touched then.
  static void RequireReadableSaves();
  /// The sheet as it is shipped.
  static const TableList& Default(const std::string& sheet);
  /// Throws, naming the file, unless the package has all four.
  static void RequireDefaults();

  static void SaveData() { Save(SHEETNAME_SAVEDATA, saveDataTableList); }
  static void SaveItemData() { Save(SHEETNAME_ITEMDATA, itemDataTableList); }
  static void SaveCostumeData() { Save(SHEETNAME_COSTUMEDATA, costumeDataTableList); }
  static void SaveAchieveData() { Save(SHEETNAME_NACHIEVEDATA, achievemantTableList); }

 private:
  static std::filesystem::path FileOf(const std::string& sheet);
  /// `movedNumbers`: rows may have the numbers of the older achievement sheet that they were moved from.
  static std::optional<TableList> ParseSheet(std::string_view bytes, std::string_view firstKey,
                                             bool movedNumbers);
  static bool IsStored(const std::string& sheet);
  /// A sheet's rows from a file's bytes, enciphered or not; nothing if they are no sheet.
  static std::optional<TableList> ParseStored(const std::string& sheet, std::string_view bytes,
                                              std::string_view firstKey);
  static std::optional<TableList> LoadStored(const std::string& sheet, std::string_view firstKey);
  static void SetAside(const std::filesystem::path& file, std::string_view cause);
  static void Save(const std::string& sheet, const TableList& rows);

  static std::optional<std::string> LoadCSVFromStorage(const std::string& sheet);
  /// With `bytes`, also gives the file's bytes as they are stored, or nothing if it is not there.
  static std::optional<std::string> LoadFileFromStorage(const std::string& name,
                                                        std::optional<std::string>* bytes,
                                                        const std::string& prefix,
                                                        const std::string& extension);
  static std::optional<std::string> LoadFileFromResources(const std::string& sheet);
  static bool SaveCSVToStorage(const std::string& sheet, std::string_view text);
  static bool SaveFileToStorage(const std::string& name, std::string_view bytes, const std::string& prefix,
                                const std::string& extension);

  static std::filesystem::path GetPath(const std::string& filename);
  static std::optional<std::string> LoadToBytes(const std::string& filename);
  static bool SaveFromBytes(std::string_view bytes, const std::string& filename);
  /// Drops stray cells without a word.
  static bool ParseCSVToTableList(std::string_view text, TableList& rows, std::string_view firstKey);
  static bool ParseTableListToCSV(const TableList& rows, std::string& text,
                                  const std::vector<std::string>& columns);

  static inline std::map<std::string, TableList> _defaults;
  /// Sheets without a whole last good copy, whose next save writes the copy first.
  static inline std::set<std::string, std::less<>> _withoutCopy;
  /// Sheets that were loaded from their copy, whose file is to be written again.
  static inline std::set<std::string, std::less<>> _fromCopy;
};

}  // namespace vorne
