#include "foundation/save/TKManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "foundation/save/SaveSheet.h"
#include "foundation/utility/ZQSecurity.h"
#include "foundation/utility/ZQStorage.h"
#include "foundation/utility/ZQStringParser.h"

namespace vorne {
namespace {

using Tessark::TKSecurity;
using ZQ::ZQStorage;
using ZQ::ZQStringParser;

/// Where the rows of the older achievement sheet go in the newer one.
struct MovedRows {
  std::size_t from, to, count;
};
constexpr MovedRows kMigration[] = {{0, 0, 2}, {6, 2, 6}, {12, 21, 32}};

/// A row's number is its place, or, in an achievement sheet that an earlier build moved, the place it had in
/// the older sheet: a lost line break moves the rest by one, which is neither.
bool IsOwnNumber(std::string_view id, std::size_t row, bool moved) {
  if (id == std::to_string(row)) return true;
  return moved && std::ranges::any_of(kMigration, [&](const MovedRows& rows) {
           return row >= rows.to && row < rows.to + rows.count &&
                  id == std::to_string(rows.from + row - rows.to);
         });
}

/// Every row of a stored sheet says where it belongs; a row out of place means a torn line or a lost one. A
/// row may have fewer cells than the header, or more: the reader makes do with those. The numbers are taken
/// from the rows as the reader made them, so that the check and the rows that the game uses cannot differ.
bool RowsInPlace(const TableList& rows, std::string_view firstKey, bool moved) {
  for (std::size_t row = 0; row < rows.size(); ++row)
    if (!IsOwnNumber(rows[row].Text(firstKey), row, moved)) return false;
  return true;
}

/// Whether a sheet holds less than its last good copy, which the game never makes it do: the file is written
/// before its copy, rows are never taken away, every row is written with all its cells and a number is never
/// written over by anything else. A torn or a hand-edited file can, and the copy then holds more of the
/// player's progress. A cell is judged as the game reads it: "15462.0" is a number, but gold read from it
/// would be lost. A file torn inside its last row has that row short, even where the cut fell inside a
/// flag ("On" left as "O"); a short row typed by hand still reads when its copy is short alike.
bool HoldsLess(const std::string& sheet, const TableList& rows, const TableList& copy) {
  if (rows.size() < copy.size()) return true;
  const auto taken = [&](const TableList& sheetRows, std::size_t row) {
    return SaveRows::IsTaken(sheet, static_cast<int>(row), sheetRows[row].Text(TKManager::kValueColumn));
  };
  for (std::size_t row = 0; row < copy.size(); ++row)
    if (rows[row].Cells().size() < copy[row].Cells().size() || (taken(copy, row) && !taken(rows, row)))
      return true;
  return false;
}

/// Where the header of a sheet begins in `text`, which begins with a line break.
std::size_t HeaderOf(std::string_view text, std::string_view firstKey) {
  return text.find("\n" + std::string(firstKey));
}

/// Under another key a file still has its head and whole blocks; a torn one seldom has both. A wrong key now
/// and then leaves padding that looks right, but never a header. A sheet sealed with this key and torn at its
/// end still begins as the game writes a header, as the cipher seals each block on its own.
bool IsUnderAnotherKey(std::string_view bytes) {
  if (!TKSecurity::IsEncryptedByZQAES(bytes) || (bytes.size() - TKSecurity::headZQAES.size()) % 16 != 0)
    return false;
  const std::string firstBlock = TKSecurity::EncryptBytesByZQAES(
      fmt::format("{}\tsaveName\t", TKManager::FIRSTKEY_SAVEDATA).substr(0, 16));
  if (bytes.starts_with(std::string_view(firstBlock).substr(0, TKSecurity::headZQAES.size() + 16)))
    return false;
  const std::optional<std::string> text = TKSecurity::DecryptBytesByZQAES(bytes);
  return !text || HeaderOf("\n" + ZQ::DecodeText(*text), TKManager::FIRSTKEY_SAVEDATA) == std::string::npos;
}

/// A later build adds rows (a new gun's lock), which an older sheet takes from the shipped one. A row that
/// is there is kept as it is: a cell that it lacks reads as a missing cell does.
void AddMissingRows(TableList& rows, const TableList& defaults) {
  if (rows.size() < defaults.size()) rows.insert(rows.end(), defaults.begin() + rows.size(), defaults.end());
}

}  // namespace

void TKManager::InitializeSaveKeyList() {
  saveKeyList = {FIRSTKEY_SAVEDATA, "saveName", kValueColumn, kStateColumn};
}

void TKManager::LoadAllData() {
  _defaults.clear();
  _withoutCopy.clear();
  _fromCopy.clear();
  preAchievemantTableList.clear();
  LoadSaveData();
}

void TKManager::LoadSaveData() {
  RequireReadableSaves();
  if (CheckSaveData())
    MoveSaveData();
  else
    LoadData(SHEETNAME_NACHIEVEDATA, achievemantTableList, FIRSTKEY_SAVEDATA);
  LoadData(SHEETNAME_SAVEDATA, saveDataTableList, FIRSTKEY_SAVEDATA);
  LoadData(SHEETNAME_ITEMDATA, itemDataTableList, FIRSTKEY_SAVEDATA);
  LoadData(SHEETNAME_COSTUMEDATA, costumeDataTableList, FIRSTKEY_SAVEDATA);
}

/// Only a folder that has never had the newer sheet moves the older one: a newer sheet that is there but does
/// not read is damage, and is set aside as any other sheet is. The move writes the newer sheet's copy first,
/// so a cut during it leaves a whole copy or nothing, and nothing means the next start moves it again.
bool TKManager::CheckSaveData() {
  return IsStored(SHEETNAME_ACHIEVEDATA) && !IsStored(SHEETNAME_NACHIEVEDATA);
}

void TKManager::MoveSaveData() {
  const TableList& defaults = Default(SHEETNAME_NACHIEVEDATA);
  achievemantTableList = defaults;
  preAchievemantTableList = LoadStored(SHEETNAME_ACHIEVEDATA, FIRSTKEY_SAVEDATA).value_or(TableList());
  // It is only read, so neither its copy nor the file itself is ever mended.
  _withoutCopy.erase(SHEETNAME_ACHIEVEDATA);
  _fromCopy.erase(SHEETNAME_ACHIEVEDATA);
  for (const auto [from, to, count] : kMigration) {
    for (std::size_t i = 0; i < count; ++i)
      if (from + i < preAchievemantTableList.size() && to + i < achievemantTableList.size()) {
        achievemantTableList[to + i] = preAchievemantTableList[from + i];
        achievemantTableList[to + i].Set(FIRSTKEY_SAVEDATA, std::to_string(to + i));
      }
  }
  // The only write, and the new sheet's copy comes first: until that copy is named, the next start finds
  // neither and moves the sheet again.
  _withoutCopy.insert(SHEETNAME_NACHIEVEDATA);
  SaveAchieveData();
}

void TKManager::LoadData(const std::string& sheet, TableList& rows, std::string_view firstKey) {
  const TableList& defaults = Default(sheet);
  const std::optional<TableList> stored = LoadStored(sheet, firstKey);
  rows = stored.value_or(defaults);
  AddMissingRows(rows, defaults);
  if (!stored) Save(sheet, rows);
}

void TKManager::GiveCopies() {
  const std::pair<const char*, const TableList*> sheets[] = {{SHEETNAME_NACHIEVEDATA, &achievemantTableList},
                                                             {SHEETNAME_SAVEDATA, &saveDataTableList},
                                                             {SHEETNAME_ITEMDATA, &itemDataTableList},
                                                             {SHEETNAME_COSTUMEDATA, &costumeDataTableList}};
  for (const auto& [sheet, rows] : sheets)
    if (_withoutCopy.contains(sheet) || _fromCopy.contains(sheet)) Save(sheet, *rows);
  _fromCopy.clear();
}

const TableList& TKManager::Default(const std::string& sheet) {
  if (const auto known = _defaults.find(sheet); known != _defaults.end()) return known->second;
  const auto rows = ParseSheet(LoadFileFromResources(sheet).value_or(""), FIRSTKEY_SAVEDATA, false);
  if (!rows || rows->empty())
    throw std::runtime_error(ZQ::ResourcePath(PATH_RESOURCE + sheet).string() + " is missing or broken");
  return _defaults[sheet] = *rows;
}

void TKManager::RequireDefaults() {
  _defaults.clear();
  for (const char* sheet :
       {SHEETNAME_SAVEDATA, SHEETNAME_ITEMDATA, SHEETNAME_COSTUMEDATA, SHEETNAME_NACHIEVEDATA})
    Default(sheet);
}

void TKManager::RequireReadableSaves() {
  int opened = 0;
  int sealed = 0;
  for (const char* sheet : {SHEETNAME_SAVEDATA, SHEETNAME_ITEMDATA, SHEETNAME_COSTUMEDATA,
                            SHEETNAME_NACHIEVEDATA, SHEETNAME_ACHIEVEDATA}) {
    const Files::Saved saved = Files::ReadSaved(FileOf(sheet));
    for (const Files::Contents* contents : {&saved.file, &saved.copy}) {
      // A plain sheet opens under any key, so it tells nothing of this one.
      if (!TKSecurity::IsEncryptedByZQAES(contents->bytes)) continue;
      if (ParseStored(sheet, contents->bytes, FIRSTKEY_SAVEDATA))
        ++opened;
      else
        sealed += IsUnderAnotherKey(contents->bytes);
    }
  }
  // Damage beside them, such as the zeros that a power cut leaves, does not make the key right: started
  // anyway, the game would set the sealed sheets aside and save fresh ones under the wrong key.
  if (opened == 0 && sealed > 0) {
    throw std::runtime_error(
        fmt::format("the saves in {} do not open with this key: start the game with the VORNE_SAVE_KEY they "
                    "were saved with",
                    GetPath("").parent_path().string()));
  }
}

std::filesystem::path TKManager::FileOf(const std::string& sheet) {
  return GetPath(_prefix + sheet + _extension);
}

/// Nothing if the text has no header that names the value column, or a row out of place.
std::optional<TableList> TKManager::ParseSheet(std::string_view bytes, std::string_view firstKey,
                                               bool movedNumbers) {
  const std::string text = "\n" + ZQ::DecodeText(bytes);
  const std::size_t header = HeaderOf(text, firstKey);
  if (header == text.npos || text.find(kValueColumn, header) >= text.find('\n', header + 1))
    return std::nullopt;
  TableList rows;
  ParseCSVToTableList(text, rows, firstKey);
  if (!RowsInPlace(rows, firstKey, movedNumbers)) return std::nullopt;
  return rows;
}

/// An empty file is not stored; its last good copy may be.
bool TKManager::IsStored(const std::string& sheet) {
  const Files::Saved saved = Files::ReadSaved(FileOf(sheet));
  return !saved.file.bytes.empty() || !saved.copy.bytes.empty();
}

std::optional<TableList> TKManager::ParseStored(const std::string& sheet, std::string_view bytes,
                                                std::string_view firstKey) {
  if (bytes.empty()) return std::nullopt;
  if (!TKSecurity::IsEncryptedByZQAES(bytes))
    return ParseSheet(bytes, firstKey, sheet == SHEETNAME_NACHIEVEDATA);
  const std::optional<std::string> text = TKSecurity::DecryptBytesByZQAES(bytes);
  return text ? ParseSheet(*text, firstKey, sheet == SHEETNAME_NACHIEVEDATA) : std::nullopt;
}

std::optional<TableList> TKManager::LoadStored(const std::string& sheet, std::string_view firstKey) {
  const std::filesystem::path file = FileOf(sheet);
  const Files::Saved saved = Files::ReadSaved(file);
  std::optional<TableList> rows = ParseStored(sheet, saved.file.bytes, firstKey);
  std::optional<TableList> copy = ParseStored(sheet, saved.copy.bytes, firstKey);
  // Deciphered again only to tell why it was refused.
  const auto cause = [](std::string_view bytes) {
    const bool deciphers = !TKSecurity::IsEncryptedByZQAES(bytes) || TKSecurity::DecryptBytesByZQAES(bytes);
    return deciphers ? "has no header or rows out of place" : "cannot be deciphered";
  };
  if (rows && !(copy && HoldsLess(sheet, *rows, *copy))) {
    // From before the last good copies, or its copy was lost or torn: until it has one, a power cut after its
    // next save could leave nothing whole.
    if (!copy) _withoutCopy.insert(sheet);
    return rows;
  }
  if (rows)
    SetAside(file, "holds less than its last good copy");
  else if (!saved.file.bytes.empty())
    SetAside(file, cause(saved.file.bytes));
  if (copy) {
    _fromCopy.insert(sheet);
    return copy;
  }
  if (!saved.copy.bytes.empty()) SetAside(Files::LastGoodCopy(file), cause(saved.copy.bytes));
  return std::nullopt;
}

void TKManager::SetAside(const std::filesystem::path& file, std::string_view cause) {
  if (const auto kept = Files::SetAside(file))
    Log::Warning(fmt::format("{} {}; it is kept as {}", file.string(), cause, kept->filename().string()));
  else
    Log::Warning(
        fmt::format("{} {} and cannot be moved; changes to it will not be saved", file.string(), cause));
}

void TKManager::Save(const std::string& sheet, const TableList& rows) {
  tempString.clear();
  ParseTableListToCSV(rows, tempString, saveKeyList);
  if (_withoutCopy.contains(sheet)) Files::CopyFirst(FileOf(sheet));
  if (SaveCSVToStorage(sheet, tempString)) _withoutCopy.erase(sheet);
}

std::optional<std::string> TKManager::LoadCSVFromStorage(const std::string& sheet) {
  return LoadFileFromStorage(sheet, nullptr, _prefix, _extension);
}

std::optional<std::string> TKManager::LoadFileFromStorage(const std::string& name,
                                                          std::optional<std::string>* bytes,
                                                          const std::string& prefix,
                                                          const std::string& extension) {
  std::optional<std::string> stored = LoadToBytes(prefix + name + extension);
  if (bytes) *bytes = stored;
  return TKSecurity::Open(stored);
}

std::optional<std::string> TKManager::LoadFileFromResources(const std::string& sheet) {
  return TKSecurity::Open(ZQ::LoadResource(PATH_RESOURCE + sheet));
}

bool TKManager::SaveCSVToStorage(const std::string& sheet, std::string_view text) {
  return SaveFileToStorage(sheet, text, _prefix, _extension);
}

bool TKManager::SaveFileToStorage(const std::string& name, std::string_view bytes, const std::string& prefix,
                                  const std::string& extension) {
  const bool encipher = isEncryptWhenSave && !TKSecurity::IsEncryptedByZQAES(bytes);
  return SaveFromBytes(encipher ? TKSecurity::EncryptBytesByZQAES(bytes) : std::string(bytes),
                       prefix + name + extension);
}

std::filesystem::path TKManager::GetPath(const std::string& filename) { return ZQStorage::GetPath(filename); }

std::optional<std::string> TKManager::LoadToBytes(const std::string& filename) {
  return ZQStorage::LoadToBytes(filename);
}

bool TKManager::SaveFromBytes(std::string_view bytes, const std::string& filename) {
  return Files::Save(GetPath(filename), bytes);
}

bool TKManager::ParseCSVToTableList(std::string_view text, TableList& rows, std::string_view firstKey) {
  return ZQStringParser::ParseCSVToTableList(text, rows, firstKey, ZQStringParser::StrayCells::Ignore);
}

bool TKManager::ParseTableListToCSV(const TableList& rows, std::string& text,
                                    const std::vector<std::string>& columns) {
  return ZQStringParser::ParseTableListToCSV(rows, text, columns);
}

}  // namespace vorne
