/*
 * Prepares the save folder in layers: the old save is wiped, the profile is laid down, then single
 * saved cells, and last the preferences, so the more specific value wins. Sheet changes go through
 * TKManager's shared tables, which must be loaded before SavedRow can find a row and saved before
 * a change reaches the files. An untouched profile skips the wipe and builds on what is there.
 */
#include "playtest/Profiles.h"

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "foundation/data/GameTables.h"
#include "foundation/save/TKManager.h"
#include "playtest/Words.h"

namespace vorne::playtest {
namespace {

constexpr const char* kNameColumn = "saveName";
constexpr const char* kBestGun = "11";
constexpr const char* kBestCostume = "5";

void Wipe(Platform& platform) {
  platform.Prefs().DeleteAll();
  // A save still being written could otherwise put its file back after the removal.
  Files::WaitForSaves(Files::kLongestSaveWait);
  for (const auto& entry : std::filesystem::directory_iterator(platform.SaveFolder())) {
    if (entry.path().extension() != TKManager::_extension) continue;
    Files::Remove(entry.path());
    // The copy goes too, or the old progress would outlive the wipe.
    Files::Remove(Files::LastGoodCopy(entry.path()));
  }
}

void SetSaved(const std::string& name, const std::string& value) {
  TableRow* row = SavedRow(name);
  if (!row) throw std::runtime_error("no save sheet has a row named " + name);
  row->Set(TKManager::kValueColumn, value);
}

void BuyEverything() {
  for (TableList* sheet : {&TKManager::itemDataTableList, &TKManager::costumeDataTableList}) {
    // Just the cells that read "Off" are switched; other values in these sheets stay as they are.
    for (TableRow& row : *sheet)
      if (row.Text(TKManager::kValueColumn) == "Off") row.Set(TKManager::kValueColumn, "On");
  }
  for (const char* stat : {"AttackLevel", "SpeedLevel", "DefenceLevel"})
    SetSaved(stat, std::to_string(kMaxStatLevel));
  SetSaved("EquippedGun", kBestGun);
  SetSaved("EquippedCostume", kBestCostume);
}

void WriteSheets(const Setup& setup) {
  // The sheets are enciphered with the key that the game is about to start with.
  GameOptions::Current(setup.game);
  TKManager::InitializeSaveKeyList();
  TKManager::LoadAllData();
  if (setup.profile == Profile::Max) BuyEverything();
  // Applied after BuyEverything, so a named EquippedGun holds even with the max profile.
  for (const auto& [name, value] : setup.savedValues) SetSaved(name, value);
  // SavedRow may have found a row in any of the four sheets, so all four are written.
  TKManager::SaveData();
  TKManager::SaveItemData();
  TKManager::SaveCostumeData();
  TKManager::SaveAchieveData();
}

}  // namespace

// The sheets are searched in this order and the first match wins. The pointer leads into the
// loaded table, so setting a cell through it changes what is saved next.
TableRow* SavedRow(std::string_view name) {
  for (TableList* sheet : {&TKManager::saveDataTableList, &TKManager::itemDataTableList,
                           &TKManager::costumeDataTableList, &TKManager::achievemantTableList}) {
    for (TableRow& row : *sheet)
      if (row.Text(kNameColumn) == name) return &row;
  }
  return nullptr;
}

void WriteProfile(const Setup& setup) {
  Platform& platform = Platform::Get();
  if (setup.profile != Profile::Untouched) Wipe(platform);
  if (setup.profile == Profile::Starter || setup.profile == Profile::Max)
    platform.Prefs().SetInt("Tutorial", 1);
  // A fresh or starter profile without saved values writes no sheets.
  if (setup.profile == Profile::Max || !setup.savedValues.empty()) WriteSheets(setup);
  for (const auto& [key, value] : setup.preferences) {
    // A value that parses as an integer, such as 4, is stored as a number, and anything else as
    // text.
    if (const auto number = ParseExactly<int>(value))
      platform.Prefs().SetInt(key, *number);
    else
      platform.Prefs().SetString(key, value);
  }
}

}  // namespace vorne::playtest
