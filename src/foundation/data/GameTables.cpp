/*
 * Answers lookups in the filled tables and words the errors about them. The two lookups by key go
 * through Row, which throws a TableError with the table's file name and the key it could not find,
 * so a returned reference leads to a real record.
 */
#include "foundation/data/GameTables.h"

#include <algorithm>
#include <array>

namespace vorne {
namespace {

template <class Record>
const Record& Row(const std::map<std::string, Record>& rows, const std::string& key, Table table) {
  const auto found = rows.find(key);
  if (found == rows.end()) throw TableError(table, "there is no \"" + key + "\"");
  return found->second;
}

}  // namespace

// The names are picked by the enum's value, so they must stay in the order of Table.
const char* FileName(Table table) {
  static constexpr std::array kNames = {"PlayerData.json",        "EnemyData.json",   "StageLevelData.json",
                                        "EnemySequenceData.json", "UpgradeData.json", "SPWeaponData.json",
                                        "PassiveSkillData.json",  "TalkData.json",    "AchieveData.csv",
                                        "GameSettings.json",      "CostumeData.json", "DailyAchieveData.csv"};
  return kNames.at(E::Index(table));
}

TableError::TableError(Table table, const std::string& cause)
    : std::runtime_error(FileName(table) + (": " + cause)) {}

const std::vector<Sequence>& GameTables::GetEnemySeqData(const std::string& key) const {
  return Row(_enemySeqData, key, Table::Sequence)._seq;
}

const PassiveData& GameTables::GetPassiveData(const std::string& key) const {
  return Row(_passiveData, key, Table::Passive);
}

// The first stage whose clear score is above the score wins, so the stages must rise in score.
// With clear scores 10 and 25, a score of 9 gives 0, 10 gives 1 and 25 gives -1.
int GameTables::GetStage(int score) const {
  const auto stage =
      std::ranges::find_if(_stageData, [score](const StageData& row) { return row._clearScore > score; });
  return stage == _stageData.end() ? -1 : static_cast<int>(stage - _stageData.begin());
}

}  // namespace vorne
