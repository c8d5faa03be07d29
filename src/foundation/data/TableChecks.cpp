#include "foundation/data/TableChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "foundation/data/EnemyBodies.h"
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

// Bounds far beyond any balance, that keep every sum inside its type: a blow, a run's gold, a price list or a
// counter then cannot wrap, and no wait outlasts the patience of a player.
/// Hit points and the blows of enemies.
constexpr double kMostPoints = 100000;
/// The gunner's own numbers, which the levels, the gun and the skills multiply.
constexpr double kMostAttack = 10000;
constexpr double kMostMultiplier = 100;
/// Gold from one kill; 400 kills and their doubling stay far inside an int.
constexpr double kMostGold = 100000;
constexpr double kMostPrice = 10000000;
constexpr double kMostTarget = 1000000000;
constexpr double kMostReward = 1000000;
/// The longest step of a sequence, the longest stun and the slowest summons.
constexpr double kMostStepSeconds = 10;
constexpr double kMostSummonSeconds = 60;
constexpr double kMostReviveSeconds = 120;
/// A just guard must fit in a few frames, and its hit-stop stay a flinch.
constexpr double kShortestJustGuard = 0.05;
constexpr double kLongestJustGuard = 1;
constexpr double kLongestHitStop = 0.5;
constexpr double kLongestInvincibility = 10;
/// The gauge's 100 points fill within 40 minutes at the least: the longest run that a player sits through.
constexpr double kSlowestRise = 100.0 / (40 * 60);
/// Summons closer than this would come every step.
constexpr double kShortestSummon = 0.1;
/// The gunner's own shots a second, before his levels and skills: slower is hardly a gun, and faster is not
/// aimed.
constexpr double kSlowestShots = 0.1;
constexpr double kFastestShots = 30;
/// A paced step plays its clip within this time, so a shorter one would ask for a speed beyond measure.
constexpr float kShortestStep = 0.01f;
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
    Check(Table::Sequence, &Checker::Clips);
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
    Check(table, [this, check] { (this->*check)(); });
  }

  /// Judges under another table's name, and comes back to the one before.
  void Check(Table table, const std::function<void()>& check) {
    const Table before = std::exchange(_table, table);
    const std::string row = std::exchange(_row, "");
    check();
    _table = before;
    _row = row;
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

  /// `field` is the table's own name for the value; `why` ends the line, for a bound that another value sets.
  void RequireWithin(double value, double least, double most, std::string_view field,
                     std::string_view why = "") const {
    Require(value >= least && value <= most,
            fmt::format("{} from {} to {}, not {}{}", field, Shown(least), Shown(most), Shown(value), why));
  }

  void RequireEachWithin(const auto& values, double least, double most, std::string_view field) const {
    for (int i = 0; i < std::ssize(values); ++i)
      RequireWithin(values[i], least, most, fmt::format("{}[{}]", field, i));
  }

  /// To the precision of the tables' numbers, so that a value just beyond a bound is not shown as inside it.
  static std::string Shown(double value) {
    const bool whole = value == std::trunc(value) && std::abs(value) < 1e15;
    return whole ? std::to_string(static_cast<long long>(value)) : fmt::format("{:.7g}", value);
  }

  /// The end of a line whose bound is set by a value of another table.
  static std::string Given(std::string_view field, double value, Table table) {
    return fmt::format(", as {} is {} in {}", field, Shown(value), FileName(table));
  }

  /// Rows that are looked up by a text need one. A missing text reads as none, and a second would be refused
  /// while reading.
  void RequireKey(const std::string& key, std::string_view need) {
    if (!key.empty()) return;
    _row.clear();
    Require(false, fmt::format("{} in each row", need));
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
    RequireWithin(goal._succesCount, 1, kMostTarget, "target");
    RequireWithin(goal._reward, 0, kMostReward, "reward");
    Require(goal._rewardType == reward, reward == E::REWARDTYPE::GOLD ? "to pay GOLD" : "to pay COIN");
  }

  void Player() {
    const PlayerData& player = _tables._playerData;
    for (const auto& [state, rank] : kPlayerStates) {
      Require(player._dicStateData && player._dicStateData->contains(state),
              fmt::format("a row for the state \"{}\"", state));
      const PlayerStateData& row = player._dicStateData->at(state);
      Require(row._rank == rank, fmt::format("the rank {} for \"{}\"", rank, state));
      _row = state;
      // Its clip's length caps it, so only a time before the clip has begun is a fault.
      Require(row._stateChangeTime >= 0, "a stateChangeableTime that is not negative");
      _row.clear();
    }
    _row = "PlayerData";
    Require(player._attack > 0, "damage above 0");
    RequireWithin(player._attack, 0, kMostAttack, "damage");
    RequireWithin(player._defence, 0, 99, "defence");
    RequireWithin(player._attackRate, kSlowestShots, kFastestShots, "attackRate");
    RequireWithin(player._critRate, 0, 1, "critRate");
    RequireWithin(player._critDmgMult, 1, kMostMultiplier, "critDmgMult");
    RequireWithin(player._counterAttackDmgMult, 0, kMostMultiplier, "counterAttackDmgMult");
    RequireWithin(player._superCcounterAttackDmgMult, 0, kMostMultiplier, "superCcounterAttackDmgMult");
    RequireWithin(player._skillShotDmgMult, 0, kMostMultiplier, "skillShotDmgMult");
    RequireWithin(player._attackCP, 0, kMostMultiplier, "attackCP");
    RequireWithin(player._counterAttackCPMult, 0, kMostMultiplier, "counterAttackCPMult");
    // The tutorial waits for a just guard, so the window must be one that a thumb can hit.
    RequireWithin(player._justGuardTime, kShortestJustGuard, kLongestJustGuard, "justGuardTime");
    RequireWithin(player._skillShotStunTime, 0, kMostStepSeconds, "skillShotStunTime");
    RequireWithin(player._skillShotReloadCount, 1, kMostPieces, "skillShotReloadCount");
    Require(player._maxSkillShotBullet == kMagazine, fmt::format("a maxSkillShotBullet of {}", kMagazine));
  }

  void Enemies() {
    RequireAtLeast(_tables._enemyData, 1, "enemy");
    for (const auto& [type, enemy] : _tables._enemyData) {
      RequireKey(type, "a type");
      _row = type;
      Require(enemy._hp > 0, "hp above 0");
      RequireWithin(enemy._hp, 0, kMostPoints, "hp");
      RequireWithin(enemy._attack, 0, kMostPoints, "damage");
      RequireWithin(enemy._appearWaitingTime, 0, kMostStepSeconds, "appearWaitingTime");
      Require(enemy._direction == E::DIRECTION::LEFT, "to face left");
      Require(enemy._minGold >= 1 && enemy._maxGold >= enemy._minGold,
              "a goldDrop that rises from 1 or more");
      RequireWithin(enemy._maxGold, 1, kMostGold, "goldDrop");
      Require(enemy._animatorIndex >= 0 && enemy._animatorIndex < _around.enemyAnimators,
              fmt::format("an animatorIndex below {}", _around.enemyAnimators));
    }
  }

  void Sequences() {
    for (const auto& [name, sequence] : _tables._enemySeqData) {
      _row = name;
      RequireAtLeast(sequence._seq, 1, "step");
      for (int i = 0; i < std::ssize(sequence._seq); ++i) {
        const Sequence& step = sequence._seq[i];
        const std::string of = fmt::format(" of step {}", i);
        RequireKnown(std::ranges::count(kSequenceStates, step._stateName) > 0, "state", step._stateName);
        RequireWithin(step._stateTime, 0, kMostStepSeconds, "stateTime" + of);
        Require(step._stateTime == 0 || step._stateTime >= kShortestStep,
                fmt::format("a stateTime{} of 0 or at least {}", of, Shown(kShortestStep)));
        RequireWithin(step._stateTime_range, 0, step._stateTime, "stateTimeRange" + of);
      }
    }
  }

  /// A step that waits for its clip waits for ever unless the clip says when it is done, on every body that
  /// the enemy takes in the waves.
  void Clips() {
    for (const auto& [type, enemy] : _tables._enemyData) {
      _row = enemy._aiSeq;
      for (const EnemyBody& body : BodiesOf(_tables, type)) {
        const std::vector<Sequence>& steps = _tables.GetEnemySeqData(enemy._aiSeq);
        for (int i = 0; i < std::ssize(steps); ++i) {
          const Sequence& step = steps[i];
          if (!WaitsForItsClip(step) || _around.clipEnds(body.rig, step._stateName, body.boss)) continue;
          // A paced state waits for its clip whatever its time; any other is ended by a time of its own.
          const bool paced = WaitsForItsClip({._stateName = step._stateName, ._stateTime = 1});
          Require(false,
                  paced
                      ? fmt::format("a state other than \"{}\" at step {}, as the rig {} of {} has no clip "
                                    "for it that ends by itself",
                                    step._stateName, i, body.rig, type)
                      : fmt::format("a stateTime above 0 for \"{}\" at step {}, as its clip on the rig {} of "
                                    "{} never says it is done",
                                    step._stateName, i, body.rig, type));
        }
      }
    }
  }

  void Stages() {
    const StageBalanceData& balance = _tables._stageBalanceData;
    _row = "StageBalanceData";
    Require(balance._maxCP > 0, "maxCP above 0");
    RequireWithin(balance._initialEnemyRegenCooltime, 0, kMostSummonSeconds, "initialEnemyRegenCooltime");
    RequireWithin(balance._minEnemyRegeonCooltime, 0, kMostSummonSeconds, "minEnemyRegeonCooltime");
    RequireWithin(balance._enemyRegenCooltimeDecreaseMult, 0, kMostMultiplier,
                  "enemyRegenCooltimeDecreaseMult");
    std::set<std::string> names;
    int score = 0;
    for (const StageData& stage : _tables._stageData) {
      _row = stage._name;
      Require(names.insert(stage._name).second, "a name of its own");
      Require(stage._clearScore > std::exchange(score, stage._clearScore),
              "a clearScore above the one before");
      Require(stage._enemyHpMult > 0, "enemyHpMult above 0");
      RequireWithin(stage._enemyHpMult, 0, kMostMultiplier, "enemyHpMult");
      // The gauge that rises with time is what ends a run that nobody wins, such as one against an enemy
      // that guards for ever.
      RequireWithin(stage._secondCP, kSlowestRise, kMostPoints, "secondCP");
      RequireWithin(stage._attackCP, 0, kMostPoints, "attackCP");
      RequireWithin(stage._enemyRegenCoolTime, kShortestSummon, kMostSummonSeconds, "enemyRegenCooltime");
      RequireAtLeast(stage._stagePoolData, 1, "enemy");
      float weight = 0;
      for (const StagePoolData& entry : stage._stagePoolData) {
        RequireKnown(_tables._enemyData.contains(entry._key), "enemy", entry._key);
        Require(entry._ratio >= 0, "ratios that are not negative");
        RequireWithin(entry._killCP, 0, kMostPoints, "killCP");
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

    // The tutorial's blows are few: an enemy too tough for them is the enemy's fault, unless the stage's
    // multiplier alone makes it so.
    const StageData& tutorial = stages.front();
    for (const StagePoolData& entry : tutorial._stagePoolData) {
      const float hp = _tables._enemyData.at(entry._key)._hp;
      if (hp * tutorial._enemyHpMult <= kMaxTutorialHitPoints) continue;
      if (hp <= kMaxTutorialHitPoints) {
        _row = tutorial._name;
        RequireWithin(
            tutorial._enemyHpMult, 0, kMaxTutorialHitPoints / hp, "enemyHpMult",
            fmt::format(", for the tutorial's blows{}", Given(entry._key + "'s hp", hp, Table::Enemy)));
      }
      Check(Table::Enemy, [&] {
        _row = entry._key;
        RequireWithin(
            hp, 0, kMaxTutorialHitPoints / tutorial._enemyHpMult, "hp",
            fmt::format(", for the tutorial's blows{}",
                        Given(tutorial._name + "'s enemyHpMult", tutorial._enemyHpMult, Table::Stage)));
      });
    }
  }

  void Passives() {
    using enum E::PASSIVETYPE;
    for (const auto& [id, passive] : _tables._passiveData) {
      RequireKey(id, "an id");
      _row = id;
      RequireText(passive._name);
      RequireText(passive._desc);
      RequireKnown(_around.hasSkillIcon(passive._icon), "icon", passive._icon);
      Require(passive._index >= 0 && passive._index < _around.skillIcons,
              fmt::format("an iconIndex below {}", _around.skillIcons));
      switch (passive._type) {
        case FASTSKILLMOTION:
          Require(passive._amount < 0 && passive._amount > -1, "a value between -1 and 0");
          break;
        case RELOAD:
        case SHIELD: RequireWithin(passive._amount, 0, kMostPieces, "value"); break;
        // Seconds added to the window of a just guard.
        case JUSTGUARD: RequireWithin(passive._amount, 0, 1, "value"); break;
        default: RequireWithin(passive._amount, 0, kMostMultiplier, "value"); break;
      }
    }
  }

  void Upgrades() {
    RequireCount(_tables._upgradeData, kStatCount, kStatCount, "stats");
    RequireCount(_tables._upgradePrice, kStatCount, kStatCount, "price lists");
    for (int stat = 0; stat < kStatCount; ++stat) {
      const Upgrade& upgrade = _tables._upgradeData[stat]._data;
      _row = fmt::format("UpgradeData[{}]", stat);
      RequireWithin(upgrade._increaseAmount, 0, kMostAttack / kMaxStatLevel, "increaseAmount");
      RequireCount(upgrade._skillUnlock, kSkillsPerStat, kSkillsPerStat, "skills for each stat");
      for (const Passive& skill : upgrade._skillUnlock) {
        RequirePassive(skill._passive);
        Require(skill._unlockLevel >= 0 && skill._unlockLevel < kMaxStatLevel, "unlock levels within reach");
      }
    }
    const PlayerData& player = _tables._playerData;
    const int speed = E::Index(E::STATSTYPE::SPD), defence = E::Index(E::STATSTYPE::DEF);
    _row = fmt::format("UpgradeData[{}]", speed);
    RequireWithin(_tables._upgradeData[speed]._data._increaseAmount, 0,
                  (kFastestShots - player._attackRate) / kMaxStatLevel, "increaseAmount",
                  fmt::format(", for at most {} shots a second at the top level{}", kFastestShots,
                              Given("attackRate", player._attackRate, Table::Player)));
    _row = fmt::format("UpgradeData[{}]", defence);
    RequireWithin(_tables._upgradeData[defence]._data._increaseAmount, 0,
                  (99 - player._defence) / kMaxStatLevel, "increaseAmount",
                  fmt::format(", for a defence under 100 at the top level{}",
                              Given("defence", player._defence, Table::Player)));
    for (int stat = 0; stat < kStatCount; ++stat) {
      const UpgradePrice& prices = _tables._upgradePrice[stat];
      _row = fmt::format("UpgradePrice[{}]", stat);
      RequireAtLeast(prices._data, kMaxStatLevel, "prices for each stat");
      RequireEachWithin(prices._data, 0, kMostPrice, "prices");
    }
  }

  void Guns() {
    RequireCount(_tables._weaponData, 1, _around.guns, "guns");
    for (const WeaponData& gun : _tables._weaponData) {
      RequireWare(gun, gun._unlockGoldPrice, 255);
      RequireWithin(gun._unlockGoldPrice, 0, kMostPrice, "unlockPrice");
      RequireWithin(gun._damage, 0, kMostAttack, "damage");
      RequireKnown(_around.hasGunSprite(gun._assetName), "picture", gun._assetName);
      Require(gun._hitEffect >= 0 && gun._hitEffect < kHitEffects,
              fmt::format("a hitEffect from 1 to {}", kHitEffects));
    }
  }

  void Costumes() {
    RequireCount(_tables._costumeData, 1, _around.costumes, "costumes");
    for (const CostumeData& costume : _tables._costumeData) {
      RequireWare(costume, costume._unlockPrice, 1);
      RequireWithin(costume._unlockPrice, 0, kMostPrice, "unlockPrice");
    }
  }

  /// Whatever a player at the top levels wears and carries, the formulas must stay sound. What one skill
  /// can break, the passive table answers for; what the gunner's own numbers leave no room for, the player
  /// table does.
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
        PassiveEffect sum = levels;
        for (const std::string& id : gun._passive) sum.Add(_tables.GetPassiveData(id));
        for (const std::string& id : costume._passive) sum.Add(_tables.GetPassiveData(id));
        const std::string skills =
            fmt::format("the value of the skills of the levels, of gun \"{}\" and of costume \"{}\"", gun._id,
                        costume._id);
        _row.clear();
        Require(sum._fastSkillMotion > -1, fmt::format("{} to leave the skill shot a motion", skills));
        Require(defence * (1 + sum._totalDefUp) < 100,
                fmt::format("{} to keep a defence of {} under 100 at the top level, from defence in {} and "
                            "increaseAmount in {}",
                            skills, Shown(defence), FileName(Table::Player), FileName(Table::Upgrade)));
        Check(Table::Player, [&] {
          _row = "PlayerData";
          Require(player._skillShotReloadCount > sum._reloadHitDecrease,
                  fmt::format("a skillShotReloadCount above {}, the hits that {} in {} take off a reload",
                              sum._reloadHitDecrease, skills, FileName(Table::Passive)));
        });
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
    _row = "GameSettings";
    const auto tiers = [&](const std::vector<int>& list, double least, double most, std::string_view field) {
      RequireAtLeast(list, kBossTiers,
                     fmt::format("values in {}, one for each of the {} boss tiers", field, kBossTiers));
      RequireEachWithin(list, least, most, field);
    };
    tiers(settings._secretHp, 1, kMostPieces, "secret_hp");
    tiers(settings._secretReviveSec, 1, kMostReviveSeconds, "secret_reviveSec");
    tiers(settings._ghostReviveSec, 1, kMostReviveSeconds, "ghost_reviveSec");
    tiers(settings._hellfireHP, 1, kMostPoints, "flamewall_hp");
    tiers(settings._hellfireHPSecRegen, 0, kMostPoints, "flamewall_hpSecRegen");
    tiers(settings._hellfireReviveSec, 1, kMostReviveSeconds, "flamewall_reviveSec");
    RequireKnown(_tables._enemyData.contains(settings._finalBossID), "enemy", settings._finalBossID);
    Require(Contains(settings._finalBossID, "ELISE"), "a finalBossID that contains ELISE");
    const int furthest = kKillsPerWave * (kWaves - 1);
    Require(settings._stageJumpMax >= 0 && settings._stageJumpMax <= furthest &&
                settings._stageJumpMax % kKillsPerWave == 0,
            fmt::format("a stageJumpMax that is a multiple of {} up to {}", kKillsPerWave, furthest));
    RequireEachWithin(settings._stageJumpPrice, 0, kMostPrice, "stageJumpPrice");
    RequireWithin(settings._stageJumpPriceMult, 0, kMostPrice / furthest, "stageJumpPriceMult");
    RequireWithin(settings._adsShieldCount, 0, kMostPieces, "ad_shieldCount");
    RequireWithin(settings._adRatebuff, 0, 100, "adRate_buff");
    RequireWithin(settings._counterHelperDuration, 0, kMostTarget, "counterHelperDuration");
    RequireWithin(settings._playerGuardDmgRate, 0, 1, "playerGuardDmgRate");
    RequireWithin(settings._enemyGuardDmgRate, 0, 1, "enemyGuardDmgRate");
    RequireWithin(settings._energybeamDmgMult, 0, kMostMultiplier, "energybeamDmgMult");
    Require(settings._playerHitInvincibleTime > kMinInvincibleSeconds,
            fmt::format("a playerHitInvincibleTime above {}", kMinInvincibleSeconds));
    RequireWithin(settings._playerHitInvincibleTime, 0, kLongestInvincibility, "playerHitInvincibleTime");
    // The gunner stands frozen for it after every just guard.
    RequireWithin(settings._justGuardStopMotionTime, 0, kLongestHitStop, "justGuardStopMotionTime");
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
