#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace vorne {

class Animator;
class CBaseEmemy;
class DarkGauge;
class DataManager;
class EnemyBoss;
class EnemyHPController;
struct EnemyData;
struct StagePoolData;

/// Owns the enemies and the boss: keeps the three places filled, calls the boss when a wave's enemies have
/// all come, and decides whom the gunner's shots hit.
class EnemyManager : public Component {
 public:
  static constexpr int kPlaces = 3;

  // ---- Summoning (EnemyManager.cpp)

  /// A new summon routine. It ends when it calls the boss.
  Routine SummonEnemy();
  void SummonStart() { StartRoutine(_summonEnemyRutine); }
  /// Replaces the summon routine with a new one, and starts that.
  void SummonReStart();
  /// Cuts the wait for the next summon short.
  void SummonEnemyNoExist();
  Routine WaveClear();
  Routine BossAppear();

  /// Draws from a stage's pool, and writes the entry's kill value into the shared record that it returns.
  const EnemyData& GetEnemyInfo(int stage);
  /// The entry that a draw from 0 to 1 falls on. Throws if the pool is empty.
  static const StagePoolData& PickEntry(const std::vector<StagePoolData>& pool, float draw);
  float GetEnemyRegenCoolTime() const;

  /// Takes a dead enemy off the field at once, closes ranks, and then waits.
  Routine EnemyDead(int area, float waitTime);
  void SetWalkOut(int /*area*/, bool /*jGuard*/) {}
  Routine WalkOutJGuard(int area);

  bool BossAppearFlag() const { return _bossAppear; }
  void BossAppearFlag(bool value) { _bossAppear = value; }
  bool PendantAnimationFlag() const { return _pendantAnimationFlag; }
  void PendantAnimationFlag(bool value) { _pendantAnimationFlag = value; }

  // ---- The gunner's shots (EnemyManagerShots.cpp)

  /// True if the shot landed, guarded or not.
  bool PlayerAttackToEnemy(int damage, bool isCritical);
  /// Hits the whole field, and stuns for `time` those who guard.
  bool PlayerSkillAttackToEnemy(int damage, float time);
  /// The hit-stop of every enemy on the field. The boss has none.
  void JustGuardDelay();
  void JustGuardDelay(Animator* animator);
  void PlayerCounterTest();
  void PlayerSkillTest();

  // ---- The tutorial's commands to the front enemy (EnemyManagerTutorial.cpp)

  void TutorialPreAttack();
  void TutorialAutoPreAttack();
  void TutorialAutoPreAttackForCounter();
  void TutorialAttack();
  void TutorialSeqAdd();

  /// The pool, oldest first. The scene fills it.
  std::vector<CBaseEmemy*> _enemyDead;
  /// The field, from the front. An enemy stays here until its death has played.
  std::vector<CBaseEmemy*> _enemyLive;
  std::vector<CBaseEmemy*> _enemyWalkOut;
  /// Summons of the run, skipped kills included.
  int _summonCount = 0;
  /// A boss is up, and takes the gunner's shots.
  bool _bossAppear = false;
  /// A piece of the pendant is still to be shown.
  bool _pendantAnimationFlag = false;
  Routine _summonEnemyRutine;

  // Set by the scene.
  EnemyBoss* _bossEnemy = nullptr;
  DarkGauge* _darkGauge = nullptr;
  EnemyHPController* _hpController = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override;
  /// The summons after which this wave's boss comes.
  bool HasMetQuota() const;
  /// Draws the next record from the current stage, and returns the stage's hit-point multiplier.
  float PickForCurrentStage();

  using EnemyCommand = void (CBaseEmemy::*)();
  /// Passes a command of the tutorial to the front enemy, as soon as one stands there alive.
  void Command(EnemyCommand command);
  Routine CommandFrontEnemy(EnemyCommand command);

  const DataManager* _dataManager = nullptr;
  // The balance table's pace. The waits themselves come from GetEnemyRegenCoolTime.
  float _summonCoolTime = 0;
  float _minSummonCoolTime = 0;
  float _decreaseCoolTime = 0;
  /// The stage of the latest pick, and its record.
  int _stageInfo = 0;
  const EnemyData* _getEnemyInfo = nullptr;
  float _guardDmgRate = 1;
  Routine _tutorialCommand;
};

}  // namespace vorne
