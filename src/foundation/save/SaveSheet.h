#pragma once

#include <climits>
#include <cstdint>
#include <string_view>

#include "foundation/save/TKManager.h"

namespace vorne {

/// Typed cells of one of the store's sheets. A count whose cell is missing or empty reads as 0; a number that
/// is unreadable or out of range reads as the default sheet's. Every change is saved at once; changing a row
/// that does not exist throws.
struct SaveSheet {
  int Count(int row, int most = INT_MAX) const;
  void SetCount(int row, std::int64_t value) const;

  float Volume(int row) const;
  void SetVolume(int row, float volume) const;

  // A cell may be neither on nor off.
  bool IsOn(int row, const char* column = TKManager::kValueColumn) const;
  bool IsOff(int row) const;
  void Switch(int row, bool on, const char* column = TKManager::kValueColumn) const;

  int ShippedRows() const { return static_cast<int>(TKManager::Default(name).size()); }

  const char* name;
  TableList* rows;
  void (*save)();

 private:
  void Set(int row, const char* column, std::string_view text) const;
};

/// The layout of the save files. Players' progress depends on it: add rows, never move them.
namespace SaveRows {

inline constexpr SaveSheet kPlayerSheet{TKManager::SHEETNAME_SAVEDATA, &TKManager::saveDataTableList,
                                        &TKManager::SaveData};
inline constexpr int kBestScore = 0;
inline constexpr int kGold = 1;
inline constexpr int kFirstLevel = 2;
inline constexpr int kEquippedGun = 5;
inline constexpr int kMusicVolume = 6;
inline constexpr int kEffectsVolume = 7;

/// A row for each gun.
inline constexpr SaveSheet kGunSheet{TKManager::SHEETNAME_ITEMDATA, &TKManager::itemDataTableList,
                                     &TKManager::SaveItemData};

inline constexpr SaveSheet kCostumeSheet{TKManager::SHEETNAME_COSTUMEDATA, &TKManager::costumeDataTableList,
                                         &TKManager::SaveCostumeData};
inline constexpr int kSecondCurrency = 0;
inline constexpr int kEquippedCostume = 1;
inline constexpr int kFirstCostume = 7;

/// It opens with the counters, by kind.
inline constexpr SaveSheet kAchievementSheet{TKManager::SHEETNAME_NACHIEVEDATA,
                                             &TKManager::achievemantTableList, &TKManager::SaveAchieveData};
inline constexpr int kDoubleState = 2;
inline constexpr int kFirstAchievement = 21;

/// Whether the game takes `text` as it reads the value cell of `row` in `sheet`: a count as a whole number
/// from 0 up (to 15 for a level), a volume as a number from 0 to 1. A cell read as text (a lock, a flag), or
/// not read at all, takes any text.
bool IsTaken(std::string_view sheet, int row, std::string_view text);

}  // namespace SaveRows

}  // namespace vorne
