#include "foundation/save/TKManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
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

void FillGaps(TableList& rows, const TableList& defaults) {
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    if (i == rows.size())
      rows.push_back(defaults[i]);
    else if (rows[i].Text(TKManager::kValueColumn).empty())
      rows[i].Set(TKManager::kValueColumn, defaults[i].Text(TKManager::kValueColumn));
  }
}

}  // namespace

void TKManager::InitializeSaveKeyList() {
  saveKeyList = {FIRSTKEY_SAVEDATA, "saveName", kValueColumn, kStateColumn};
}

void TKManager::LoadAllData() {
  _defaults.clear();
  _heldBack.clear();
  preAchievemantTableList.clear();
  LoadSaveData();
}

void TKManager::LoadSaveData() {
  if (CheckSaveData())
    MoveSaveData();
  else
    LoadData(SHEETNAME_NACHIEVEDATA, achievemantTableList, FIRSTKEY_SAVEDATA);
  LoadData(SHEETNAME_SAVEDATA, saveDataTableList, FIRSTKEY_SAVEDATA);
  LoadData(SHEETNAME_ITEMDATA, itemDataTableList, FIRSTKEY_SAVEDATA);
  LoadData(SHEETNAME_COSTUMEDATA, costumeDataTableList, FIRSTKEY_SAVEDATA);
}

bool TKManager::CheckSaveData() {
  return IsStored(SHEETNAME_ACHIEVEDATA) && !IsStored(SHEETNAME_NACHIEVEDATA);
}

void TKManager::MoveSaveData() {
  const TableList& defaults = Default(SHEETNAME_NACHIEVEDATA);
  achievemantTableList = defaults;
  preAchievemantTableList = LoadStored(SHEETNAME_ACHIEVEDATA, FIRSTKEY_SAVEDATA).value_or(TableList());
  for (const auto [from, to, count] : kMigration) {
    for (std::size_t i = 0; i < count; ++i)
      if (from + i < preAchievemantTableList.size() && to + i < achievemantTableList.size())
        achievemantTableList[to + i] = preAchievemantTableList[from + i];
  }
  FillGaps(achievemantTableList, defaults);
  // The only write, so that an interrupted migration simply runs again.
  SaveAchieveData();
}

void TKManager::LoadData(const std::string& sheet, TableList& rows, std::string_view firstKey) {
  const TableList& defaults = Default(sheet);
  const std::optional<TableList> stored = LoadStored(sheet, firstKey);
  rows = stored.value_or(defaults);
  FillGaps(rows, defaults);
  if (!stored) Save(sheet, rows);
}

const TableList& TKManager::Default(const std::string& sheet) {
  if (const auto known = _defaults.find(sheet); known != _defaults.end()) return known->second;
  const auto rows = ParseSheet(LoadFileFromResources(sheet).value_or(""), FIRSTKEY_SAVEDATA);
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

std::filesystem::path TKManager::FileOf(const std::string& sheet) {
  return GetPath(_prefix + sheet + _extension);
}

/// Nothing if the text has no header that names the value column.
std::optional<TableList> TKManager::ParseSheet(std::string_view bytes, std::string_view firstKey) {
  const std::string text = "\n" + ZQ::DecodeText(bytes);
  const std::size_t header = text.find("\n" + std::string(firstKey));
  if (header == text.npos || text.find(kValueColumn, header) >= text.find('\n', header + 1))
    return std::nullopt;
  TableList rows;
  ParseCSVToTableList(text, rows, firstKey);
  return rows;
}

/// A file that cannot be read counts as stored; an empty one does not.
bool TKManager::IsStored(const std::string& sheet) {
  const Files::Contents file = Files::Read(FileOf(sheet));
  return file.status == Files::Status::Unreadable || !file.bytes.empty();
}

std::optional<TableList> TKManager::LoadStored(const std::string& sheet, std::string_view firstKey) {
  if (!IsStored(sheet)) return std::nullopt;
  const std::optional<std::string> text = LoadCSVFromStorage(sheet);
  std::optional<TableList> rows = ParseSheet(text.value_or(""), firstKey);
  if (!rows) SetAside(sheet, text ? "has no header" : "cannot be read or deciphered");
  return rows;
}

void TKManager::SetAside(const std::string& sheet, std::string_view cause) {
  const std::filesystem::path file = FileOf(sheet);
  if (const auto kept = Files::SetAside(file)) {
    Log::Warning(fmt::format("{} {}; it is kept as {}", file.string(), cause, kept->filename().string()));
  } else {
    Log::Warning(
        fmt::format("{} {} and cannot be moved; changes to it will not be saved", file.string(), cause));
    _heldBack.insert(sheet);
  }
}

void TKManager::Save(const std::string& sheet, const TableList& rows) {
  if (_heldBack.contains(sheet)) return;
  tempString.clear();
  ParseTableListToCSV(rows, tempString, saveKeyList);
  SaveCSVToStorage(sheet, tempString);
}

std::optional<std::string> TKManager::LoadCSVFromStorage(const std::string& sheet) {
  return LoadFileFromStorage(sheet, _prefix, _extension);
}

std::optional<std::string> TKManager::LoadFileFromStorage(const std::string& name, const std::string& prefix,
                                                          const std::string& extension) {
  return TKSecurity::Open(LoadToBytes(prefix + name + extension));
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
  return ZQStorage::SaveFromBytes(bytes, filename);
}

bool TKManager::ParseCSVToTableList(std::string_view text, TableList& rows, std::string_view firstKey) {
  return ZQStringParser::ParseCSVToTableList(text, rows, firstKey, ZQStringParser::StrayCells::Ignore);
}

bool TKManager::ParseTableListToCSV(const TableList& rows, std::string& text,
                                    const std::vector<std::string>& columns) {
  return ZQStringParser::ParseTableListToCSV(rows, text, columns);
}

}  // namespace vorne
