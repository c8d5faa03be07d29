#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/GameTables.h"
#include "foundation/utility/TableList.h"

namespace vorne {

/// A snapshot of the player's progress, for carrying it to another device. A new one holds the present.
struct DataClass {
  DataClass() { LoadDataFromTKManager(); }

  void LoadDataFromTKManager();
  /// Makes the snapshot the present, and saves it.
  void SaveDataToTKManager() const;

  std::string ToByteArray() const;
  static std::optional<DataClass> FromByteArray(std::string_view bytes);

  TableList PlayerBasic;
  TableList PlayerCostume;
  TableList PlayerWeapon;
  TableList PlayerAchieve;
  std::array<int, kDailySlots> dailyRandomIndex{};
  std::array<int, kDailySlots> dailyValue{};
  std::array<int, kDailySlots> dailyReward{};
  int Tutorial = 0;
};

/// A snapshot of the coins alone.
struct SaveDataBundle {
  std::string ToByteArray() const;
  static std::optional<SaveDataBundle> FromByteArray(std::string_view bytes);

  float m_coins = 0;
};

// Placeholders for a profile and a sign-in token, should saves ever go to a server.
struct CustumProfiler {};
struct TokenInfoParam {};

}  // namespace vorne
