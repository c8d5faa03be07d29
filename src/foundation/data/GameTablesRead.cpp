// The table readers. They take what is written; TableChecks.cpp judges whether the game can run on it.
#include <fmt/format.h>

#include <algorithm>

#include "foundation/data/GameTables.h"
#include "foundation/data/TableValue.h"
#include "foundation/services/UtilFuncs.h"
#include "foundation/utility/Numbers.h"

namespace vorne {
namespace {

E::DIRECTION Facing(const TableValue& row) {
  return row["direction"].Flag() ? E::DIRECTION::LEFT : E::DIRECTION::RIGHT;
}

// emplace leaves a row that is already there untouched and reports false. That turns a repeated
// key into an error with its place, where otherwise the second record would be dropped without a
// word.
template <class Record>
void AddOnce(std::map<std::string, Record>& rows, const TableValue& key, const Record& record) {
  if (!rows.emplace(key.Text(), record).second)
    throw std::runtime_error(fmt::format("{} is \"{}\", which is listed before", key.Place(), key.Text()));
}

PlayerData ReadPlayer(const TableValue& root) {
  // The states are gathered first and then handed to the player record as one shared map.
  auto states = std::make_shared<std::map<std::string, PlayerStateData>>();
  for (const TableValue& row : root["PlayerStateData"].Elements()) {
    const PlayerStateData state{._name = row["name"].Text(),
                                ._animName = row["animName"].Text(),
                                ._rank = row["rank"].Whole(),
                                ._stateOverTime = row["stateOverTime"].Number(),
                                ._stateChangeTime = row["stateChangeableTime"].Number()};
    AddOnce(*states, row["name"], state);
  }
  const TableValue row = root["PlayerData"];
  // The fields must be named in the order in which the record declares them, or the initializer
  // does not compile. The three levels are the table's own; PlayerData::Clone replaces them in the
  // copies it makes.
  return {._dicStateData = states,
          ._direction = Facing(row),
          ._hp = row["hp"].Number(),
          ._justGuardTime = row["justGuardTime"].Number(),
          ._attack = row["damage"].Number(),
          ._defence = row["defence"].Number(),
          ._attackRate = row["attackRate"].Number(),
          ._critRate = row["critRate"].Number(),
          ._critDmgMult = row["critDmgMult"].Number(),
          ._counterAttackDmgMult = row["counterAttackDmgMult"].Number(),
          ._superCcounterAttackDmgMult = row["superCcounterAttackDmgMult"].Number(),
          ._attackCP = row["attackCP"].Number(),
          ._counterAttackCPMult = row["counterAttackCPMult"].Number(),
          ._skillShotDmgMult = row["skillShotDmgMult"].Number(),
          ._skillShotStunTime = row["skillShotStunTime"].Number(),
          ._skillShotReloadCount = row["skillShotReloadCount"].Whole(),
          ._maxSkillShotBullet = row["maxSkillShotBullet"].Whole(),
          ._testatklv = row["level_atk"].Whole(),
          ._testspdlv = row["level_spd"].Whole(),
          ._testdeflv = row["level_def"].Whole()};
}

// Several enemies may name the same sequence. It must be listed once, because ReadSequences
// appends the steps for every key and would otherwise store them twice in the same record.
void AddEnemySeqKey(std::vector<std::string>& keys, const std::string& key) {
  if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
}

void ReadEnemies(GameTables& tables, const TableValue& root) {
  for (const TableValue& row : root["Enemy"].Elements()) {
    std::vector<int> gold = row["goldDrop"].Wholes();
    // Makes sure that the two reads below have something to read: an empty list becomes 0 and 0,
    // and numbers after the second are dropped.
    gold.resize(2);
    const EnemyData enemy{._name = row["type"].Text(),
                          ._hp = row["hp"].Number(),
                          ._attack = row["damage"].Whole(),
                          ._animatorIndex = row["animatorIndex"].Whole(),
                          ._direction = Facing(row),
                          ._appearWaitingTime = row["appearWaitingTime"].Number(),
                          ._command = row["command"].Text(),
                          ._aiSeq = row["aiSeq"].Text(),
                          ._minGold = gold[0],
                          ._maxGold = gold[1],
                          ._color = row["color"].Text()};
    // ReadSequences goes by this list alone, which is why the enemies have to be read before the
    // sequences.
    AddEnemySeqKey(tables._seqKey, enemy._aiSeq);
    AddOnce(tables._enemyData, row["type"], enemy);
  }
}

StageData ReadStage(const TableValue& row) {
  std::vector<StagePoolData> pool;
  // The pool keeps the order of the table. An entry's type becomes the key that BodiesOf compares
  // with an enemy's type.
  for (const TableValue& entry : row["enemyPoolData"].Elements())
    pool.push_back({entry["type"].Text(), entry["ratio"].Number(), entry["killCP"].Number()});
  return {._name = row["name"].Text(),
          ._clearScore = row["clearScore"].Whole(),
          ._secondCP = row["secondCP"].Number(),
          ._attackCP = row["attackCP"].Number(),
          ._enemyHpMult = row["enemyHpMult"].Number(),
          ._enemyRegenCoolTime = row["enemyRegenCooltime"].Number(),
          ._stagePoolData = pool};
}

void ReadStages(GameTables& tables, const TableValue& root) {
  const TableValue balance = root["StageBalanceData"];
  tables._stageBalanceData = {
      ._initialEnemyRegenCooltime = balance["initialEnemyRegenCooltime"].Whole(),
      ._enemyRegenCooltimeDecreaseMult = balance["enemyRegenCooltimeDecreaseMult"].Number(),
      ._minEnemyRegeonCooltime = balance["minEnemyRegeonCooltime"].Whole(),
      ._maxCP = balance["maxCP"].Number(),
      ._hitCP = balance["hitCP"].Number(),
      ._justGuardAttackDamage = balance["justGuardAttackDamage"].Whole()};
  // The splits must be in place before the stages are read, since the loop below compares each
  // stage with the split of its area.
  for (const TableValue& row : root["StageGoldMonster"].Elements())
    tables._stageSplit.push_back({row["clearScore"].Whole(), row["stageSplit"].Text()});

  for (const TableValue& row : root["StageLevelData"].Elements()) {
    const StageData stage = ReadStage(row);
    // The number of areas closed so far is also the index of the area that is still open.
    const std::size_t area = tables._stageWaveCount.size();
    // Once every split has been closed there is none left to compare with, and the lookup below
    // would run past the end.
    if (area == tables._stageSplit.size())
      throw std::runtime_error("stage \"" + stage._name + "\" comes after the last split");
    // Only an equal score closes an area. With splits at 25 and 50 and stages clearing at 10, 25,
    // 40 and 50, the stages at positions 1 and 3 close the two areas. The position is taken before
    // the stage is added, while the size still equals it.
    if (stage._clearScore == tables._stageSplit[area]._clearScore)
      tables._stageWaveCount.push_back(static_cast<int>(tables._stageData.size()));
    tables._stageData.push_back(stage);
  }
}

void ReadSequences(GameTables& tables, const TableValue& root) {
  for (const std::string& key : tables._seqKey) {
    // The lookup creates the record for a new key, so each sequence that an enemy names has one,
    // even with no steps. The reference holds while steps are added, as a map does not move its
    // records.
    std::vector<Sequence>& steps = tables._enemySeqData[key]._seq;
    for (const TableValue& step : root["Sequence"][key].Elements())
      steps.push_back({._stateName = step["stateName"].Text(),
                       ._stateTime = step["stateTime"].Number(),
                       ._stateTime_range = step["stateTimeRange"].Number(),
                       ._seqSplit = step["seqSplit"].Flag()});
  }
}

void ReadUpgrades(GameTables& tables, const TableValue& root) {
  for (const TableValue& row : root["UpgradeData"].Elements()) {
    // The record is added empty and filled in place. The reference would not outlast another
    // addition to _upgradeData, so it is taken anew for each row.
    Upgrade& upgrade = tables._upgradeData.emplace_back()._data;
    upgrade._increaseAmount = row["increaseAmount"].Number();
    for (const TableValue& skill : row["skillUnlock"].Elements())
      upgrade._skillUnlock.push_back({skill["unlockLevel"].Whole(), skill["passive"].Text()});
  }
  // Each row becomes one stat's price list, found by the stat's index and then by the level the
  // player has now.
  for (const TableValue& prices : root["UpgradePrice"].Elements())
    tables._upgradePrice.push_back({prices.Wholes()});
}

WeaponData ReadWeapon(const TableValue& row) {
  using enum E::UNLOCKTYPE;
  const std::string kind = row["unlockType"].Text();
  // A kind other than the three tested becomes GOLD. The price is asked for only when the kind is
  // written as GOLD, so the other rows can do without one and get 0. Hit effects are numbered from
  // 1 in the table and from 0 here: 3 is kept as 2, and 0 as -1.
  return {._id = row["id"].Text(),
          ._name = row["name"].Text(),
          ._desc = row["desc"].Text(),
          ._damage = row["damage"].Number(),
          ._rgb = row["rarityColor"].Numbers(),
          ._type = kind == "FREE"      ? FREE
                   : kind == "STARTER" ? STARTER
                   : kind == "GIFT"    ? GIFT
                                       : GOLD,
          ._unlockGoldPrice = kind == "GOLD" ? row["unlockPrice"].Whole() : 0,
          ._passive = row["passive"].Texts(),
          ._assetName = row["shopImg"].Text(),
          ._hitEffect = row["hitEffect"].Whole() - 1};
}

CostumeData ReadCostume(const TableValue& row) {
  using enum E::COSTUMETYPE;
  const std::string kind = row["unlockType"].Text();
  // Here a kind other than the three tested becomes FREE, not GOLD as with guns. Only a COIN
  // costume has its price read; the others cost 0.
  return {._id = row["id"].Text(),
          ._name = row["name"].Text(),
          ._desc = row["desc"].Text(),
          ._type = kind == "COIN"      ? COIN
                   : kind == "STARTER" ? STARTER
                   : kind == "GIFT"    ? GIFT
                                       : FREE,
          ._rgb = row["rarityColor"].Numbers(),
          ._passive = row["passive"].Texts(),
          ._unlockPrice = kind == "COIN" ? row["unlockPrice"].Whole() : 0};
}

void ReadPassives(GameTables& tables, const TableValue& root) {
  for (const TableValue& row : root["PassiveSkillData"].Elements()) {
    // The kind is turned from text into its enum value once, at loading, so that
    // PassiveEffect::Add can choose the total by a plain switch.
    const PassiveData passive{._id = row["id"].Text(),
                              ._index = row["iconIndex"].Whole(),
                              ._icon = row["Index"].Text(),
                              ._name = row["name"].Text(),
                              ._desc = row["desc"].Text(),
                              ._type = UtilFuncs::GetPassiveType(row["type"].Text()),
                              ._amount = row["value"].Number()};
    // Guns, costumes and upgrades name their skills by this id, so two skills must not share one.
    AddOnce(tables._passiveData, row["id"], passive);
  }
}

// The place in the list is the key under which the lines are stored: Talk_BattleStart is 0 and
// Talk_Title is 4. A new occasion put in the middle would shift the keys of those after it.
void ReadTalk(GameTables& tables, const TableValue& root) {
  int occasion = 0;
  for (const char* member :
       {"Talk_BattleStart", "Talk_Battle", "Talk_BattleDie", "Talk_BattleSkillShot", "Talk_Title"})
    tables._talkData[occasion++] = root[member].Texts();
}

// Serves both the lasting and the daily achievements, which share one layout of columns. A text
// with nothing but its heading gives an empty list.
std::vector<AchievemantData> ReadAchievements(std::string_view text) {
  constexpr std::size_t kFields = 7;
  const auto lines = SplitCsv(text);
  std::vector<AchievemantData> rows;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string>& fields = lines[line];
    const std::string place = "line " + std::to_string(line + 1);
    // This must come before any field is read, since the code below goes up to field 6 without
    // checking. Fields after the seventh are ignored.
    if (fields.size() < kFields) throw std::runtime_error(place + " has too few fields");
    const auto whole = [&](std::size_t field) {
      if (const auto value = ParseWhole(fields[field])) return *value;
      throw std::runtime_error(place + " has \"" + fields[field] + "\" for a whole number");
    };
    // The numbers are converted before the row is built, from left to right, so the leftmost bad
    // one is the one reported.
    const int index = whole(0), target = whole(4), reward = whole(6);
    rows.push_back({._index = index,
                    ._name = fields[1],
                    ._desc = fields[2],
                    ._achievetype = UtilFuncs::GetAchieveType(fields[3]),
                    ._succesCount = target,
                    ._rewardType = UtilFuncs::GetRewardType(fields[5]),
                    ._reward = reward});
  }
  return rows;
}

// The name in finalBossID is the enemy type to which BodiesOf gives the last boss rig.
GameSettings ReadSettings(const TableValue& row) {
  return {._adCoolTimeSec_result = static_cast<float>(row["adCoolTimeSec_result"].Whole()),
          ._stageJumpMax = row["stageJumpMax"].Whole(),
          ._stageJumpPrice = row["stageJumpPrice"].Wholes(),
          ._stopMotionTime = row["stopMotionTime"].Number(),
          ._playerGuardDmgRate = row["playerGuardDmgRate"].Number(),
          ._enemyGuardDmgRate = row["enemyGuardDmgRate"].Number(),
          ._playerHitInvincibleTime = row["playerHitInvincibleTime"].Number(),
          ._enemyWaitAfterPlayerHit = row["enemyWaitAfterPlayerHit"].Number(),
          ._justGuardStopMotionTime = row["justGuardStopMotionTime"].Number(),
          ._goldMonsterAppearRate = row["goldMonsterAppearRate"].Whole(),
          ._adRatebuff = row["adRate_buff"].Whole(),
          ._adRateGoldDouble = row["adRate_goldDouble"].Whole(),
          ._counterHelperDuration = row["counterHelperDuration"].Whole(),
          ._secretHp = row["secret_hp"].Wholes(),
          ._secretReviveSec = row["secret_reviveSec"].Wholes(),
          ._ghostReviveSec = row["ghost_reviveSec"].Wholes(),
          ._hellfireHP = row["flamewall_hp"].Wholes(),
          ._hellfireHPSecRegen = row["flamewall_hpSecRegen"].Wholes(),
          ._hellfireReviveSec = row["flamewall_reviveSec"].Wholes(),
          ._adsShieldCount = row["ad_shieldCount"].Whole(),
          ._stageJumpPriceMult = row["stageJumpPriceMult"].Number(),
          ._finalBossID = row["finalBossID"].Text(),
          ._energybeamDmgMult = row["energybeamDmgMult"].Number()};
}

}  // namespace

// The try covers the whole body, so a runtime_error from the parser or a reader comes out as a
// TableError. Other exceptions, such as std::bad_alloc, pass through as they are. A failure does
// not undo the rows that a reader has already added to the tables.
void GameTables::Read(Table table, std::string_view text) try {
  // Parsing waits until a case asks for it, because the two achievement tables are CSV and would
  // not parse as JSON.
  const auto json = [text] { return TableValue::Parse(text); };
  switch (table) {
    case Table::Player: _playerData = ReadPlayer(json()); break;
    case Table::Enemy: ReadEnemies(*this, json()); break;
    case Table::Stage: ReadStages(*this, json()); break;
    case Table::Sequence: ReadSequences(*this, json()); break;
    case Table::Upgrade: ReadUpgrades(*this, json()); break;
    case Table::Weapon:
      // Rows are added to what is there, so reading this table twice would double the guns. The
      // player, the settings and both achievement lists are replaced instead.
      for (const TableValue& row : json()["SPWeaponData"].Elements()) _weaponData.push_back(ReadWeapon(row));
      break;
    case Table::Passive: ReadPassives(*this, json()); break;
    case Table::Talk: ReadTalk(*this, json()); break;
    case Table::Achievement: _achieveData = ReadAchievements(text); break;
    case Table::Settings: _gameSettings = ReadSettings(json()["GameSettings"]); break;
    case Table::Costume:
      for (const TableValue& row : json()["CostumeData"].Elements()) _costumeData.push_back(ReadCostume(row));
      break;
    case Table::DailyAchievement: _dailyAchieveData = ReadAchievements(text); break;
  }
} catch (const std::runtime_error& error) {
  throw TableError(table, error.what());
}

}  // namespace vorne
