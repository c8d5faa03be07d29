#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/Records.h"

namespace vorne {

inline constexpr int kStatCount = 3;
inline constexpr int kMaxStatLevel = 15;
inline constexpr int kSkillsPerStat = 3;
/// The waves of a run, each of `kKillsPerWave` kills and closed by a boss. The endless stage follows the
/// last.
inline constexpr int kWaves = 16;
inline constexpr int kKillsPerWave = 25;
inline constexpr int kBossTiers = 4;
inline constexpr int kDailySlots = 5;
/// The kinds of achievement that have a saved counter.
inline constexpr int kAchievementCounters = 13;

/// The twelve tables, in the order in which they are read.
enum class Table {
  Player,
  Enemy,
  Stage,
  Sequence,
  Upgrade,
  Weapon,
  Passive,
  Talk,
  Achievement,
  Settings,
  Costume,
  DailyAchievement
};

/// The table's file name, in the package and on a table server alike.
const char* FileName(Table table);

/// A table that the game cannot run on. The message names its file and the cause.
struct TableError : std::runtime_error {
  TableError(Table table, const std::string& cause);
};

/// The game's balance and content. Filled once, so references to records stay good.
struct GameTables {
  /// Adds a table from its text; throws TableError. The sequences must follow the enemies.
  void Read(Table table, std::string_view text);

  // The two lookups throw if the key is unknown.
  const std::vector<Sequence>& GetEnemySeqData(const std::string& key) const;
  const PassiveData& GetPassiveData(const std::string& key) const;
  /// The stage that is being played at this score, or -1 past the last.
  int GetStage(int score) const;

  PlayerData _playerData;
  std::map<std::string, EnemyData> _enemyData;
  std::vector<StageData> _stageData;
  StageBalanceData _stageBalanceData;
  std::map<std::string, EnemySeqData> _enemySeqData;
  /// The sequences that enemies name, in order of first mention.
  std::vector<std::string> _seqKey;
  /// By STATSTYPE.
  std::vector<UpgradeData> _upgradeData;
  std::vector<UpgradePrice> _upgradePrice;
  std::vector<AchievemantData> _achieveData;
  std::vector<AchievemantData> _dailyAchieveData;
  /// A costume's id is its position, and so is a gun's.
  std::vector<CostumeData> _costumeData;
  std::map<std::string, PassiveData> _passiveData;
  std::vector<WeaponData> _weaponData;
  /// Text keys by TT_TYPE.
  std::map<int, std::vector<std::string>> _talkData;
  std::vector<StageGoldMonster> _stageSplit;
  /// For each area, the position of the stage that closes it.
  std::vector<int> _stageWaveCount;
  GameSettings _gameSettings;
};

}  // namespace vorne
