#include "foundation/data/TableChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "foundation/data/PassiveEffect.h"

namespace vorne {
namespace {

constexpr int kBossKinds = 4;
constexpr int kHitEffects = 6;
constexpr int kMagazine = 3;
/// Each hit of a reload is a segment of the skill gauge, and each shield a figure of its own.
constexpr int kMostPieces = 100;
constexpr float kMinInvincibleSeconds = 0.3f;
constexpr float kMaxTutorialHitPoints = 1000;
/// How many lines the gunner draws from, by TT_TYPE.
constexpr std::array kTalkLines = {3, 3, 2, 3, 5};
/// The gunner's states and their ranks. The battle waits for each to interrupt the ones below it.
constexpr std::pair<const char*, int> kPlayerStates[] = {
    {"Idle", 0},      {"Attack1", 1},   {"Attack2", 1},       {"Attack3", 1},  {"Attack4", 1}, {"Attack5", 1},
    {"Critical1", 1}, {"Critical2", 1}, {"CounterAttack", 2}, {"SAttack1", 3}, {"Guard", 4},   {"Damaged", 5},
    {"JumpUp", 6},    {"JumpDown", 7},  {"SkipAction", 8},    {"Dead", 9},     {"DeadCRPT", 9}};
constexpr std::array kSequenceStates = {"Idle",    "Attack",    "Attack1",    "Attack2",   "Attack3",
                                        "Attack4", "Attack5",   "Attack6",    "Attack7",   "Guard",
                                        "Stun",    "PreAttack", "PreAttack2", "PreAttack3"};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool IsBoss(std::string_view type) { return Contains(type, "MON_BOSS") || Contains(type, "ELISE"); }

class Checker {
 public:
  Checker(const GameTables& tables, const TableSurroundings& surroundings)
      : _tables(tables), _around(surroundings) {}

  /// Each check may rely on those before it.
  void Run() {
    Check(Table::Player, &Checker::Player);
    Check(Table::Enemy, &Checker::Enemies);
    Check(Table::Sequence, &Checker::Sequences);
    Check(Table::Stage, &Checker::Stages);
    Check(Table::Stage, &Checker::Waves);
    Check(Table::Passive, &Checker::Passives);
    Check(Table::Upgrade, &Checker::Upgrades);
    Check(Table::Weapon, &Checker::Guns);
    Check(Table::Costume, &Checker::Costumes);
    Check(Table::Passive, &Checker::Loadouts);
    Check(Table::Talk, &Checker::Talk);
    Check(Table::Achievement, &Checker::Achievements);
    Check(Table::DailyAchievement, &Checker::DailyGoals);
    Check(Table::Settings, &Checker::Settings);
  }

 private:
  void Check(Table table, void (Checker::*check)()) {
    _table = table;
    _row.clear();
    (this->*check)();
  }

  /// `need` completes the sentence "<row> needs ...".
  void Require(bool met, const std::string& need) const {
    if (!met) throw TableError(_table, (_row.empty() ? "it" : "\"" + _row + "\"") + " needs " + need);
  }

  void RequireCount(const auto& list, int least, int most, std::string_view what) const {
    const std::string range = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
    Require(std::ssize(list) >= least && std::ssize(list) <= most,
            fmt::format("{} {}, not {}", range, what, list.size()));
  }

  void RequireAtLeast(const auto& list, int least, std::string_view what) const {
    Require(std::ssize(list) >= least, fmt::format("at least {} {}, not {}", least, what, list.size()));
  }

  void RequireWithin(double value, int least, int most, std::string_view what) const {
    Require(value >= least && value <= most, fmt::format("{} from {} to {}", what, least, most));
  }

  void RequireKnown(bool known, std::string_view kind, const std::string& key) const {
    Require(known, fmt::format("the {} \"{}\", which does not exist", kind, key));
  }

  void RequireText(const std::string& key) const { RequireKnown(_around.hasText(key), "text", key); }

  void RequirePassive(const std::string& id) const {
    RequireKnown(_tables._passiveData.contains(id), "passive skill", id);
  }

  void RequireWare(const auto& ware, int price, float brightest) {
    _row = ware._id;
    RequireText(ware._name);
    RequireText(ware._desc);
    for (const std::string& id : ware._passive) RequirePassive(id);
    RequireCount(ware._passive, 0, kSkillsPerStat, "passive skills");
    RequireCount(ware._rgb, 3, 4, "colour components");
    for (const float component : ware._rgb)
      Require(component >= 0 && component <= brightest, fmt::format("colours from 0 to {}", brightest));
    Require(price >= 0, "a price that is not negative");
  }

  void RequireGoal(const AchievemantData& goal, int position, E::REWARDTYPE reward) {
    _row = goal._name;
    Require(goal._index == position, fmt::format("its position, {}, as its index", position));
    RequireText(goal._name);
    RequireText(goal._desc);
    Require(goal._achievetype != E::ACHIEVEMANT::MAX_ACHIVEMANT && goal._achievetype != E::ACHIEVEMANT::GUARD,
            "a kind that the game reports");
    Require(goal._succesCount > 0 && goal._reward >= 0, "a target above 0 and a reward that is not negative");
    Require(goal._rewardType == reward, reward == E::REWARDTYPE::GOLD ? "to pay GOLD" : "to pay COIN");
  }

  void Player() {
    const PlayerData& player = _tables._playerData;
    for (const auto& [state, rank] : kPlayerStates) {
      Require(player._dicStateData && player._dicStateData->contains(state),
              fmt::format("a row for the state \"{}\"", state));
      Require(player._dicStateData->at(state)._rank == rank,
              fmt::format("the rank {} for \"{}\"", rank, state));
    }
    Require(player._attack > 0 && player._attackRate > 0, "damage and attackRate above 0");
    RequireWithin(player._skillShotReloadCount, 1, kMostPieces, "a skillShotReloadCount");
    Require(player._maxSkillShotBullet == kMagazine, fmt::format("a magazine of {}", kMagazine));
  }

  void Enemies() {
    RequireAtLeast(_tables._enemyData, 1, "enemy");
    for (const auto& [type, enemy] : _tables._enemyData) {
      _row = type;
      Require(enemy._hp > 0, "hp above 0");
      Require(enemy._direction == E::DIRECTION::LEFT, "to face left");
      Require(enemy._minGold >= 1 && enemy._maxGold >= enemy._minGold,
              "a goldDrop that rises from 1 or more");
      Require(enemy._animatorIndex >= 0 && enemy._animatorIndex < _around.enemyAnimators,
              fmt::format("an animatorIndex below {}", _around.enemyAnimators));
    }
  }

  void Sequences() {
    for (const auto& [name, sequence] : _tables._enemySeqData) {
      _row = name;
      RequireAtLeast(sequence._seq, 1, "step");
      for (const Sequence& step : sequence._seq) {
        RequireKnown(std::ranges::count(kSequenceStates, step._stateName) > 0, "state", step._stateName);
        Require(step._stateTime >= 0 && step._stateTime_range >= 0, "times that are not negative");
      }
    }
  }

  void Stages() {
    Require(_tables._stageBalanceData._maxCP > 0, "maxCP above 0");
    std::set<std::string> names;
    int score = 0;
    for (const StageData& stage : _tables._stageData) {
      _row = stage._name;
      Require(names.insert(stage._name).second, "a name of its own");
      Require(stage._clearScore > std::exchange(score, stage._clearScore),
              "a clearScore above the one before");
      Require(stage._enemyHpMult > 0, "enemyHpMult above 0");
      RequireAtLeast(stage._stagePoolData, 1, "enemy");
      float weight = 0;
      for (const StagePoolData& entry : stage._stagePoolData) {
        RequireKnown(_tables._enemyData.contains(entry._key), "enemy", entry._key);
        Require(entry._ratio >= 0, "ratios that are not negative");
        weight += entry._ratio;
      }
      Require(weight > 0, "a ratio above 0");
    }
  }

  void Waves() {
    RequireCount(_tables._stageSplit, kWaves + 1, kWaves + 1, "splits");
    RequireCount(_tables._stageWaveCount, kWaves + 1, kWaves + 1, "stages that end on a split");
    const std::vector<StageData>& stages = _tables._stageData;
    for (int wave = 0; wave < kWaves; ++wave) {
      const int closing = _tables._stageWaveCount[wave];
      const int score = kKillsPerWave * (wave + 1);
      _row = stages[closing]._name;
      Require(
          stages[closing]._clearScore == score && closing > 0 && stages[closing - 1]._clearScore == score - 1,
          fmt::format("to clear at {}, after a stage that clears at {}", score, score - 1));
      Require(_tables._stageSplit[wave]._stageSplit == stages[closing + 1]._name,
              "its split to name the stage after it");
      const std::string boss = fmt::format("MON_BOSS{}", wave % kBossKinds + 1);
      for (const StagePoolData& entry : stages[closing]._stagePoolData)
        Require(Contains(entry._key, boss), "a pool of " + boss + " alone");
    }
    for (const StageData& stage : stages) {
      _row = stage._name;
      if (&stage != &stages.back() && stage._clearScore % kKillsPerWave == 0) continue;
      for (const StagePoolData& entry : stage._stagePoolData)
        Require(!IsBoss(entry._key), "a pool without bosses");
    }
    Require(_tables._stageWaveCount[kWaves] == _tables._stageWaveCount[kWaves - 1] + 1,
            "to be the only endless stage");

    _row = stages.front()._name;
    for (const StagePoolData& entry : stages.front()._stagePoolData)
      Require(_tables._enemyData.at(entry._key)._hp * stages.front()._enemyHpMult <= kMaxTutorialHitPoints,
              "enemies that the tutorial's blows can kill");
  }

  void Passives() {
    for (const auto& [id, passive] : _tables._passiveData) {
      _row = id;
      RequireText(passive._name);
      RequireText(passive._desc);
      RequireKnown(_around.hasSkillIcon(passive._icon), "icon", passive._icon);
      Require(passive._index >= 0 && passive._index < _around.skillIcons,
              fmt::format("an iconIndex below {}", _around.skillIcons));
      if (passive._type == E::PASSIVETYPE::FASTSKILLMOTION) Require(passive._amount < 0, "a negative value");
      if (passive._type == E::PASSIVETYPE::RELOAD || passive._type == E::PASSIVETYPE::SHIELD)
        RequireWithin(passive._amount, 0, kMostPieces, "a value");
    }
  }

  void Upgrades() {
    RequireCount(_tables._upgradeData, kStatCount, kStatCount, "stats");
    RequireCount(_tables._upgradePrice, kStatCount, kStatCount, "price lists");
    for (const UpgradeData& stat : _tables._upgradeData) {
      RequireCount(stat._data._skillUnlock, kSkillsPerStat, kSkillsPerStat, "skills for each stat");
      for (const Passive& skill : stat._data._skillUnlock) {
        RequirePassive(skill._passive);
        Require(skill._unlockLevel >= 0 && skill._unlockLevel < kMaxStatLevel, "unlock levels within reach");
      }
    }
    for (const UpgradePrice& prices : _tables._upgradePrice) {
      RequireAtLeast(prices._data, kMaxStatLevel, "prices for each stat");
      Require(std::ranges::min(prices._data) >= 0, "prices that are not negative");
    }
  }

  void Guns() {
    RequireCount(_tables._weaponData, 1, _around.guns, "guns");
    for (const WeaponData& gun : _tables._weaponData) {
      RequireWare(gun, gun._unlockGoldPrice, 255);
      RequireKnown(_around.hasGunSprite(gun._assetName), "picture", gun._assetName);
      Require(gun._hitEffect >= 0 && gun._hitEffect < kHitEffects,
              fmt::format("a hitEffect from 1 to {}", kHitEffects));
    }
  }

  void Costumes() {
    RequireCount(_tables._costumeData, 1, _around.costumes, "costumes");
    for (const CostumeData& costume : _tables._costumeData) RequireWare(costume, costume._unlockPrice, 1);
  }

  /// Whatever a player at the top levels wears and carries, the formulas must stay sound.
  void Loadouts() {
    PassiveEffect levels;
    for (const UpgradeData& stat : _tables._upgradeData)
      for (const Passive& skill : stat._data._skillUnlock) levels.Add(_tables.GetPassiveData(skill._passive));
    const PlayerData& player = _tables._playerData;
    const float defence =
        player._defence +
        kMaxStatLevel * _tables._upgradeData[E::Index(E::STATSTYPE::DEF)]._data._increaseAmount;

    for (const WeaponData& gun : _tables._weaponData) {
      for (const CostumeData& costume : _tables._costumeData) {
        _row = gun._id + " with " + costume._id;
        PassiveEffect sum = levels;
        for (const std::string& id : gun._passive) sum.Add(_tables.GetPassiveData(id));
        for (const std::string& id : costume._passive) sum.Add(_tables.GetPassiveData(id));
        Require(sum._fastSkillMotion > -1, "a skill motion that still takes time");
        Require(sum._reloadHitDecrease < player._skillShotReloadCount, "a reload that still takes a hit");
        Require(defence * (1 + sum._totalDefUp) < 100, "a defence under 100");
      }
    }
  }

  void Talk() {
    for (const auto& [occasion, lines] : _tables._talkData) {
      RequireAtLeast(lines, kTalkLines.at(occasion), fmt::format("lines in list {}", occasion + 1));
      for (const std::string& line : lines) RequireText(line);
    }
  }

  void Achievements() {
    using enum E::ACHIEVEMANT;
    const std::vector<AchievemantData>& goals = _tables._achieveData;
    RequireCount(goals, 1, _around.achievements, "achievements");
    for (int i = 0; i < std::ssize(goals); ++i) {
      const E::ACHIEVEMANT kind = goals[i]._achievetype;
      RequireGoal(goals[i], i, E::REWARDTYPE::GOLD);
      if (i + 1 == std::ssize(goals))
        Require(kind == KILLCOUNTE, "the kind KILLCOUNTE, being the last row");
      else
        Require(kind < ADVIEW, "a kind that is counted beyond the day");
      if (kind >= KILLCOUNTA && kind <= KILLCOUNTD) Require(goals[i]._succesCount == 1, "a target of 1");
      if (kind == UPGRADECOUNT)
        Require(goals[i]._succesCount <= kStatCount * kMaxStatLevel, "a target within reach");
    }
  }

  void DailyGoals() {
    using enum E::ACHIEVEMANT;
    const std::vector<AchievemantData>& goals = _tables._dailyAchieveData;
    RequireAtLeast(goals, kDailySlots, "goals");
    for (int i = 0; i < std::ssize(goals); ++i) {
      const E::ACHIEVEMANT kind = goals[i]._achievetype;
      RequireGoal(goals[i], i, E::REWARDTYPE::COIN);
      const bool runsOut = kind == UPGRADECOUNT || kind == GUNUNLOCK || kind == KILLCOUNTE ||
                           (kind >= KILLCOUNTA && kind <= KILLCOUNTD);
      Require(!runsOut, "a kind that can be done every day");
    }
  }

  void Settings() {
    const GameSettings& settings = _tables._gameSettings;
    for (const auto* list :
         {&settings._secretHp, &settings._secretReviveSec, &settings._ghostReviveSec, &settings._hellfireHP,
          &settings._hellfireHPSecRegen, &settings._hellfireReviveSec})
      RequireAtLeast(*list, kBossTiers, "values in each list of boss tiers");
    Require(std::ranges::min(settings._secretHp) > 0 && std::ranges::min(settings._hellfireHP) > 0,
            "secret_hp and flamewall_hp above 0");
    RequireKnown(_tables._enemyData.contains(settings._finalBossID), "enemy", settings._finalBossID);
    Require(Contains(settings._finalBossID, "ELISE"), "a finalBossID that contains ELISE");
    const int furthest = kKillsPerWave * (kWaves - 1);
    Require(settings._stageJumpMax >= 0 && settings._stageJumpMax <= furthest &&
                settings._stageJumpMax % kKillsPerWave == 0,
            fmt::format("a stageJumpMax that is a multiple of {} up to {}", kKillsPerWave, furthest));
    RequireWithin(settings._adsShieldCount, 0, kMostPieces, "an ad_shieldCount");
    Require(settings._stageJumpPriceMult >= 0, "a stageJumpPriceMult that is not negative");
    Require(settings._playerHitInvincibleTime > kMinInvincibleSeconds,
            fmt::format("a playerHitInvincibleTime above {}", kMinInvincibleSeconds));
  }

  const GameTables& _tables;
  const TableSurroundings& _around;
  /// What is being looked at, for the message.
  Table _table = Table::Player;
  std::string _row;
};

}  // namespace

void CheckTables(const GameTables& tables, const TableSurroundings& surroundings) {
  Checker(tables, surroundings).Run();
}

}  // namespace vorne
