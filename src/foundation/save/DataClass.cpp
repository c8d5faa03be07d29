/*
 * Carries the player's progress between the live tables of TKManager, the platform's preferences
 * and a JSON text. Loading fills a snapshot from the tables and preferences; saving puts it back
 * and then has TKManager write its sheets. Reading a text yields a whole snapshot or nothing, and
 * changes no live data until SaveDataToTKManager is called.
 */
#include "foundation/save/DataClass.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/save/TKManager.h"

namespace vorne {

void to_json(nlohmann::json& json, const TableRow& row) { json = row.Cells(); }

void from_json(const nlohmann::json& json, TableRow& row) {
  for (const auto& [column, text] : json.get<std::vector<TableRow::Cell>>()) row.Set(column, text);
}

// The field names are the JSON keys, and a missing one throws on reading, so a renamed or added
// field makes earlier texts unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DataClass, PlayerBasic, PlayerCostume, PlayerWeapon, PlayerAchieve,
                                   dailyRandomIndex, dailyValue, dailyReward, Tutorial)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SaveDataBundle, m_coins)

namespace {

template <class Snapshot>
std::optional<Snapshot> Deserialize(std::string_view bytes) {
  if (bytes.empty()) {
    Log::Warning("Serialization of zero sized array!");
    return std::nullopt;
  }
  try {
    // Builds a default Snapshot first, so a DataClass loads the present before the parsed fields
    // replace it. Bad syntax, a missing key and a wrong type all end in the catch below.
    return nlohmann::json::parse(bytes).get<Snapshot>();
  } catch (const nlohmann::json::exception& error) {
    Log::Error(fmt::format("Error when reading stream: {}", error.what()));
    return std::nullopt;
  }
}

/// Calls `visit` with the key and the field of each preference that a snapshot holds.
template <class Snapshot, class Visit>
void EachPreference(Snapshot& snapshot, Visit visit) {
  // Slot 0 uses the keys Daily0, Daily0Value and Daily0Reward. Loading and saving share this walk,
  // so their keys cannot differ.
  for (int slot = 0; slot < kDailySlots; ++slot) {
    visit(fmt::format("Daily{0}", slot), snapshot.dailyRandomIndex[slot]);
    visit(fmt::format("Daily{0}Value", slot), snapshot.dailyValue[slot]);
    visit(fmt::format("Daily{0}Reward", slot), snapshot.dailyReward[slot]);
  }
  visit("Tutorial", snapshot.Tutorial);
}

}  // namespace

void DataClass::LoadDataFromTKManager() {
  PlayerBasic = TKManager::saveDataTableList;
  PlayerCostume = TKManager::costumeDataTableList;
  PlayerWeapon = TKManager::itemDataTableList;
  PlayerAchieve = TKManager::achievemantTableList;
  EachPreference(*this,
                 [](std::string_view key, int& value) { value = Platform::Get().Prefs().GetInt(key); });
}

void DataClass::SaveDataToTKManager() const {
  TKManager::saveDataTableList = PlayerBasic;
  TKManager::costumeDataTableList = PlayerCostume;
  TKManager::itemDataTableList = PlayerWeapon;
  TKManager::achievemantTableList = PlayerAchieve;
  EachPreference(*this, [](std::string_view key, int value) { Platform::Get().Prefs().SetInt(key, value); });
  // The save calls take no rows, so the tables must be replaced before them.
  TKManager::SaveData();
  TKManager::SaveCostumeData();
  TKManager::SaveItemData();
  TKManager::SaveAchieveData();
}

std::string DataClass::ToByteArray() const { return nlohmann::json(*this).dump(); }

std::optional<DataClass> DataClass::FromByteArray(std::string_view bytes) {
  return Deserialize<DataClass>(bytes);
}

// An infinite or NaN m_coins is dumped as null, which FromByteArray refuses.
std::string SaveDataBundle::ToByteArray() const { return nlohmann::json(*this).dump(); }

std::optional<SaveDataBundle> SaveDataBundle::FromByteArray(std::string_view bytes) {
  return Deserialize<SaveDataBundle>(bytes);
}

}  // namespace vorne
