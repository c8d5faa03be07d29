#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "foundation/data/GameTables.h"
#include "foundation/services/Singleton.h"
#include "foundation/utility/Numbers.h"
#include "foundation/utility/ZQLanguage.h"

namespace vorne {

class Label;
struct HttpResponse;
struct Rig;

/// What the services need to know of the battle. Its GameManager fills in `DataManager::_run`.
struct CurrentRun {
  /// There is a run for as long as this lives.
  Handle<const Object> owner;
  std::function<bool()> isInPlay;
  std::function<int()> gold;
};

/// The data hub: it starts the game up, owns the tables, and is the way to the player's progress.
///
/// Every setter writes its whole save sheet before it returns. A cell that is no number, or is out of range,
/// reads as the default sheet's.
class DataManager : public Singleton<DataManager>, public GameTables {
 public:
  using OnCoinChangeValue = Signal<>;

  /// The progress text that says that tables, achievements and sounds are ready.
  static constexpr const char* kComplete = "COMPLETE";

  /// A start that never became sure changes nothing in the save folder.
  ~DataManager() override;

  // Set by the launch scene.
  Template advertMgrPre;
  Handle<Label> ShowProgress;
  bool _resetPlayerpref = false;
  bool _buildLocal = true;
  /// The controllers of the generic enemy, by EnemyData::_animatorIndex.
  std::vector<const Rig*> _enemyAnimatorData;
  /// The achievement system's set-up steps. Start-up runs each to its end, once the tables are read.
  std::vector<std::function<Routine()>> _achievementSetUp;

  CurrentRun _run;
  /// Asked for in the options; cleared when the tutorial starts.
  bool _replayTutorial = false;
  bool _DoubleState = false;

  /// The text sheet's column for the player's language.
  const std::string& _languageKey() const { return languageKey; }

  // Gold, and the second currency. Both stay within 0 and INT_MAX. A negative amount spends.
  int _coin() const { return GetCoin(); }
  void _coin(std::int64_t value);
  void AddCoin(std::int64_t amount) { _coin(_coin() + amount); }
  int _aCoin() const { return GetACoin(); }
  void _aCoin(std::int64_t value);
  void AddACoin(std::int64_t amount) { _aCoin(_aCoin() + amount); }

  int _highScore() const { return GetBestScore(); }
  void _highScore(int value);

  /// A stat's level.
  int GetUpgrade(E::STATSTYPE stat) const;
  void SetUpgrade(E::STATSTYPE stat, int level);
  int PlayerAtkLv() const { return GetUpgrade(E::STATSTYPE::ATK); }
  void PlayerAtkLv(int level) { SetUpgrade(E::STATSTYPE::ATK, level); }
  int PlayerSpeedLv() const { return GetUpgrade(E::STATSTYPE::SPD); }
  void PlayerSpeedLv(int level) { SetUpgrade(E::STATSTYPE::SPD, level); }
  int PlayerDefLv() const { return GetUpgrade(E::STATSTYPE::DEF); }
  void PlayerDefLv(int level) { SetUpgrade(E::STATSTYPE::DEF, level); }

  int PlayerEquipID() const { return GetUserItemID(); }
  void PlayerEquipID(int id) { SetUserItemID(id); }
  int GetUserItemID() const;
  int PlayerCostumeID() const { return GetUserCostumeID(); }
  void PlayerCostumeID(int id) { SetUserCostumeID(id); }
  void SetUserCostumeID(int id);

  // The locks of guns and costumes: true is LOCKED.
  bool GetItemData(int id) const;
  void SetItemData(int id, bool locked);
  bool GetCostumeData(int id) const;
  void SetCostumeData(int id, bool locked);

  float BGMVolume() const { return GetBGMVolume(); }
  void BGMVolume(float volume) { SetBGMVolume(volume); }
  float SFXVolume() const { return GetSFXVolume(); }
  void SFXVolume(float volume) { SetSFXVolume(volume); }

  int GetUserAchieveProgress(int index) const;
  int GetUserAchieveProgress(E::ACHIEVEMANT kind) const { return GetUserAchieveProgress(E::Index(kind)); }
  void SetUserAchieveProgress(int index, std::int64_t value);
  void SetUserAchieveProgress(E::ACHIEVEMANT kind, std::int64_t value) {
    SetUserAchieveProgress(E::Index(kind), value);
  }
  bool GetAchieveSuccess(int id) const;
  void SetAchieveSuccess(int id, bool reached);
  bool GetRewardState(int id) const;
  void SetRewardState(int id, bool collected);

  /// Doubling the gold is open to every player, whatever is saved.
  bool GetDoubleState() const { return true; }
  void SetDoubleState(bool value);

  // Handed from one scene to the next, and never saved. Reading one resets it to 0.
  int SkipCount() { return std::exchange(_skipCount, 0); }
  void SkipCount(int kills) { _skipCount = kills; }
  int CoinBeforeShowEnding() { return std::exchange(_coinBeforeShowEnding, 0); }
  void CoinBeforeShowEnding(int gold) { _coinBeforeShowEnding = gold; }
  int KillBeforeShowEnding() { return std::exchange(_killBeforeShowEnding, 0); }
  void KillBeforeShowEnding(int kills) { _killBeforeShowEnding = kills; }
  int _skipCount = 0;

  /// Works out the two shop badges, and then fires the event.
  void CheckCoinUseable();
  void CheckaCoinUseable() { eventOnCoinChangeValue.Fire(); }
  bool _StatsNotiState = false;
  bool _GunNotiState = false;
  bool CanAffordGun() const;
  bool CanAffordStatLevel() const;
  /// Whether a locked costume can be afforded; not when none is left locked. The first and the last do not
  /// count.
  bool CostumeNotiState() const;
  /// The currencies or the badges may have changed. Gold picked up in play does not fire it.
  OnCoinChangeValue eventOnCoinChangeValue;

 private:
  /// A table server's answer, or null for the packaged table.
  using Download = const HttpResponse*;

  void OnCreate() override;
  void OnStart() override;
  void SetLanguageKey(ZQ::ZQ_LANGUAGE language);

  Routine StartUp();
  Routine ReadLocalTables();
  Routine DownloadTables();
  void CheckAllTables();
  void Fail(std::string cause);
  bool _holdingChanges = false;

  void Request(Table table, const char* progress, Download download);
  void RequestPlayerData(Download from) { Request(_playerDataAsset, "LOADING PlayerData", from); }
  void RequestEnemyData(Download from) { Request(_enemyDataAsset, "LOADING EnemyData", from); }
  void RequestStageData(Download from) { Request(_stageDataAsset, "LOADING StageData", from); }
  void RequestEenemySeqData(Download from) { Request(_enemyseqDataAsset, "LOADING EnemyData", from); }
  void RequestUpgradeData(Download from) { Request(_upgradeDataAsset, "LOADING UpgradeData", from); }
  void RequestWeaponData(Download from) { Request(_weaponDataAsset, "LOADING WeaponData", from); }
  void RequestPassiveSkillData(Download from) {
    Request(_passiveSkillDataAsset, "LOADING PassiveSkillData", from);
  }
  void RequestTalkData(Download from) { Request(_talkDataAsset, "LOADING TalkData", from); }
  void RequestAchievemantData(Download from) { Request(_achieveDataAsset, "LOADING ArchievemantData", from); }
  void RequestGameSettings(Download from) { Request(_gameSettingDataAsset, "LOADING GameSetting", from); }
  void RequestCostumeData() { Request(_costumeDataAsset, "LOADING CostumeData", nullptr); }
  void RequestDailyAchievemantData() {
    Request(_dailyAchieveDataAsset, "LOADING DailyAchievemantData", nullptr);
  }

  /// A table that a server may hold: its address and its reader.
  struct ServedTable {
    std::string DataManager::*address;
    void (DataManager::*reader)(Download);
  };
  static const std::vector<ServedTable>& ServedTables();
  static std::string AddressOf(Table table);

  // The cells behind the properties. These steps set off nothing else.
  int GetCoin() const;
  void SetCoin(std::int64_t value);
  int GetACoin() const;
  void SetACoin(std::int64_t value);
  int GetBestScore() const;
  void SetBestScore(int value);
  void SetUserItemID(int id);
  int GetUserCostumeID() const;
  float GetBGMVolume() const;
  void SetBGMVolume(float volume);
  float GetSFXVolume() const;
  void SetSFXVolume(float volume);

  // The packaged tables.
  static constexpr Table _playerDataAsset = Table::Player;
  static constexpr Table _enemyDataAsset = Table::Enemy;
  static constexpr Table _stageDataAsset = Table::Stage;
  static constexpr Table _enemyseqDataAsset = Table::Sequence;
  static constexpr Table _upgradeDataAsset = Table::Upgrade;
  static constexpr Table _weaponDataAsset = Table::Weapon;
  static constexpr Table _passiveSkillDataAsset = Table::Passive;
  static constexpr Table _talkDataAsset = Table::Talk;
  static constexpr Table _achieveDataAsset = Table::Achievement;
  static constexpr Table _gameSettingDataAsset = Table::Settings;
  static constexpr Table _costumeDataAsset = Table::Costume;
  static constexpr Table _dailyAchieveDataAsset = Table::DailyAchievement;

  // Where the server has them.
  std::string _PlayerDataURL = AddressOf(Table::Player);
  std::string _EnemyDataURL = AddressOf(Table::Enemy);
  std::string _StageDataURL = AddressOf(Table::Stage);
  std::string _EnemySeqURL = AddressOf(Table::Sequence);
  std::string _UpgradeDataURL = AddressOf(Table::Upgrade);
  std::string _WeaponDataURL = AddressOf(Table::Weapon);
  std::string _PassiveSkillDataURL = AddressOf(Table::Passive);
  std::string _TalkDataURL = AddressOf(Table::Talk);
  std::string _AchieveDataURL = AddressOf(Table::Achievement);
  std::string _GameSettingsURL = AddressOf(Table::Settings);

  PlayerUpgradeData _playerUpgradeData;
  std::string languageKey;
  int _coinBeforeShowEnding = 0;
  int _killBeforeShowEnding = 0;
  bool _failed = false;
};

/// The hub. It exists from the launch scene on.
inline DataManager& Data() { return *DataManager::Instance(); }

}  // namespace vorne
