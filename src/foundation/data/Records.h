#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Enums.h"

// The rows of the game tables. "CP" is a point of the dark gauge; `_name` and `_desc` of anything the
// player sees are keys of the text sheet.
namespace vorne {

struct PlayerStateData {
  std::string _name;
  std::string _animName;
  int _rank = 0;
  float _stateOverTime = 0;
  /// Seconds into the clip after which any state may follow.
  float _stateChangeTime = 0;
};

struct PlayerData {
  /// A run's own copy: it shares the state rows and takes its three levels from the saved state.
  PlayerData Clone() const;

  std::shared_ptr<const std::map<std::string, PlayerStateData>> _dicStateData;
  E::DIRECTION _direction = E::DIRECTION::RIGHT;
  float _hp = 0;
  float _justGuardTime = 0;
  float _attack = 0;
  float _defence = 0;
  float _attackRate = 0;
  float _critRate = 0;
  float _critDmgMult = 0;
  float _counterAttackDmgMult = 0;
  float _superCcounterAttackDmgMult = 0;
  float _attackCP = 0;
  float _counterAttackCPMult = 0;
  float _skillShotDmgMult = 0;
  float _skillShotStunTime = 0;
  /// Hits that load one skill bullet.
  int _skillShotReloadCount = 0;
  int _maxSkillShotBullet = 0;
  int _testatklv = 0;
  int _testspdlv = 0;
  int _testdeflv = 0;
};

struct EnemyData {
  /// The type key.
  std::string _name;
  float _hp = 0;
  int _attack = 0;
  int _animatorIndex = 0;
  E::DIRECTION _direction = E::DIRECTION::RIGHT;
  /// Not in the table: each summon writes its pool entry's value here.
  float _killCP = 0;
  float _appearWaitingTime = 0;
  std::string _command;
  std::string _aiSeq;
  int _minGold = 0;
  int _maxGold = 0;
  std::string _color;
};

/// One step of an attack sequence.
struct Sequence {
  std::string _stateName;
  float _stateTime = 0;
  float _stateTime_range = 0;
  bool _seqSplit = false;
};

struct EnemySeqData {
  std::vector<Sequence> _seq;
};

struct StagePoolData {
  std::string _key;
  float _ratio = 0;
  float _killCP = 0;
};

struct StageData {
  std::string _name;
  /// The kill count that ends the stage.
  int _clearScore = 0;
  /// The gauge's rise in a second, and its drop for a plain hit.
  float _secondCP = 0;
  float _attackCP = 0;
  float _enemyHpMult = 0;
  float _enemyRegenCoolTime = 0;
  std::vector<StagePoolData> _stagePoolData;
};

struct StageBalanceData {
  int _initialEnemyRegenCooltime = 0;
  float _enemyRegenCooltimeDecreaseMult = 0;
  int _minEnemyRegeonCooltime = 0;
  float _maxCP = 0;
  float _hitCP = 0;
  int _justGuardAttackDamage = 0;
};

/// The end of an area.
struct StageGoldMonster {
  int _clearScore = 0;
  /// The name of the stage that opens the next area.
  std::string _stageSplit;
};

/// A passive skill that a stat grants once its level is above `_unlockLevel`.
struct Passive {
  int _unlockLevel = 0;
  std::string _passive;
};

struct Upgrade {
  float _increaseAmount = 0;
  std::vector<Passive> _skillUnlock;
};

struct UpgradeData {
  Upgrade _data;
};

struct UpgradePrice {
  /// Entry n is the price of going from level n to n + 1.
  std::vector<int> _data;
};

struct WeaponData {
  std::string _id;
  std::string _name;
  std::string _desc;
  float _damage = 0;
  /// The rarity colour, 0 to 255.
  std::vector<float> _rgb;
  E::UNLOCKTYPE _type = E::UNLOCKTYPE::GOLD;
  int _unlockGoldPrice = 0;
  std::vector<std::string> _passive;
  std::string _assetName;
  int _hitEffect = 0;
};

struct CostumeData {
  std::string _id;
  std::string _name;
  std::string _desc;
  E::COSTUMETYPE _type = E::COSTUMETYPE::FREE;
  /// The rarity colour, 0 to 1.
  std::vector<float> _rgb;
  std::vector<std::string> _passive;
  int _unlockPrice = 0;
};

struct PassiveData {
  std::string _id;
  /// The icon, by position and by sprite name.
  int _index = 0;
  std::string _icon;
  std::string _name;
  std::string _desc;
  E::PASSIVETYPE _type = E::PASSIVETYPE::DAMAGE;
  float _amount = 0;
};

/// The three stats' levels as one record. The game goes by the saved ones.
struct PlayerUpgradeData {
  int _atkLv = 0;
  int _speedLv = 0;
  int _defLv = 0;
};

/// A value for each of the three stats.
struct PlayerUpgradeTable {
  int _atk = 0;
  float _speed = 0;
  int _def = 0;
};

struct AchievemantData {
  int _index = 0;
  std::string _name;
  std::string _desc;
  E::ACHIEVEMANT _achievetype = E::ACHIEVEMANT::PLAYCOUNT;
  int _succesCount = 0;
  E::REWARDTYPE _rewardType = E::REWARDTYPE::GOLD;
  int _reward = 0;
};

struct GameSettings {
  float _adCoolTimeSec_result = 0;
  /// The furthest skip, in kills.
  int _stageJumpMax = 0;
  std::vector<int> _stageJumpPrice;
  float _stopMotionTime = 0;
  /// The share of a blow that a plain guard lets through.
  float _playerGuardDmgRate = 0;
  float _enemyGuardDmgRate = 0;
  float _playerHitInvincibleTime = 0;
  float _enemyWaitAfterPlayerHit = 0;
  float _justGuardStopMotionTime = 0;
  int _goldMonsterAppearRate = 0;
  /// The chance of an advert offer, in percent.
  int _adRatebuff = 0;
  int _adRateGoldDouble = 0;
  /// Below this score enemies announce their blows.
  int _counterHelperDuration = 0;
  // One value for each boss tier.
  std::vector<int> _secretHp;
  std::vector<int> _secretReviveSec;
  std::vector<int> _ghostReviveSec;
  std::vector<int> _hellfireHP;
  std::vector<int> _hellfireHPSecRegen;
  std::vector<int> _hellfireReviveSec;
  int _adsShieldCount = 0;
  /// Gold for each skipped kill.
  float _stageJumpPriceMult = 0;
  std::string _finalBossID;
  float _energybeamDmgMult = 0;
};

}  // namespace vorne
