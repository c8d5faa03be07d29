/*
 * Runs the flow of a wave: enemies move from the pool to the field at the stage's pace until the
 * quota is met, and the boss comes once the field is empty. One routine does the summoning and
 * then hands over to another for the boss. An enemy's index in the live list is its place, so
 * taking one out shifts the indices of those behind it.
 */
#include "enemies/enemy/EnemyManager.h"

#include <stdexcept>

#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "engine/core/Random.h"
#include "foundation/data/DataManager.h"

namespace vorne {
namespace {

using Enemies = std::vector<CBaseEmemy*>;

/// Moves one enemy to the end of another list.
CBaseEmemy* Transfer(Enemies& from, int index, Enemies& to) {
  to.push_back(from.at(index));
  from.erase(from.begin() + index);
  return to.back();
}

}  // namespace

void EnemyManager::OnCreate() {
  _dataManager = &Data();
  const StageBalanceData& balance = _dataManager->_stageBalanceData;
  _summonCoolTime = static_cast<float>(balance._initialEnemyRegenCooltime);
  _minSummonCoolTime = static_cast<float>(balance._minEnemyRegeonCooltime);
  _decreaseCoolTime = balance._enemyRegenCooltimeDecreaseMult;
  _darkGauge->SetGaugeInfo(_dataManager->_stageData.at(0));
  _summonEnemyRutine = SummonEnemy();
}

void EnemyManager::OnStart() { _guardDmgRate = Data()._gameSettings._enemyGuardDmgRate; }

void EnemyManager::SummonReStart() {
  _summonEnemyRutine.Stop();
  _summonEnemyRutine = SummonEnemy();
  SummonStart();
}

void EnemyManager::SummonEnemyNoExist() {
  _summonEnemyRutine.Stop();
  SummonStart();
}

Routine EnemyManager::WaveClear() {
  SummonEnemyNoExist();
  co_await NextFrame{};
}

Routine EnemyManager::SummonEnemy() {
  for (;; co_await Seconds{GetEnemyRegenCoolTime()}) {
    const int area = static_cast<int>(_enemyLive.size());
    // With the field full, `continue` still runs the loop's wait, so the next try comes after
    // another cooldown.
    if (area >= kPlaces) continue;

    const float mult = PickForCurrentStage();
    _enemyDead.at(0)->EnemySummon(*_getEnemyInfo, area, mult);
    Transfer(_enemyDead, 0, _enemyLive);
    ++_summonCount;
    if (HasMetQuota()) break;
  }
  StartRoutine(BossAppear());
}

bool EnemyManager::HasMetQuota() const {
  const int wave = Game()._gameWave;
  // With five entries in _stageSplit, waves 0 to 3 have a quota and wave 4 onwards has none.
  const bool endless = wave >= std::ssize(Data()._stageSplit) - 1;
  return !endless && _summonCount >= Data()._stageData.at(Data()._stageWaveCount.at(wave) - 1)._clearScore;
}

Routine EnemyManager::BossAppear() {
  while (!_enemyLive.empty()) co_await EndOfFrame{};
  if (Game().HasEnded()) co_return;

  _bossAppear = true;
  const float mult = PickForCurrentStage();
  _bossEnemy->EnemySummon(*_getEnemyInfo, 0, mult, false);
  ++_summonCount;
}

float EnemyManager::PickForCurrentStage() {
  _stageInfo = Game()._gameStage;
  _getEnemyInfo = &GetEnemyInfo(_stageInfo);
  return Data()._stageData[_stageInfo]._enemyHpMult;
}

const EnemyData& EnemyManager::GetEnemyInfo(int stage) {
  const StagePoolData& entry = PickEntry(Data()._stageData.at(stage)._stagePoolData, Random().Float());
  EnemyData& record = Data()._enemyData.at(entry._key);
  // The record is shared by key, so the next pick of the same key overwrites this value. A unit
  // has to copy it when summoned.
  record._killCP = entry._killCP;
  return record;
}

const StagePoolData& EnemyManager::PickEntry(const std::vector<StagePoolData>& pool, float draw) {
  if (pool.empty()) throw std::runtime_error("the stage has no enemies to draw from");
  float sum = 0;
  for (const StagePoolData& entry : pool) {
    // With ratios 0.5, 0.3 and 0.2, a draw of 0.6 passes the sum 0.5 and stops at 0.8, the second
    // entry. The cap sends a draw of exactly 1 to the last entry.
    sum = std::min(sum + entry._ratio, 1.0f);
    if (sum > draw) return entry;
  }
  return pool.back();
}

float EnemyManager::GetEnemyRegenCoolTime() const {
  return Data()._stageData.at(Game()._gameStage)._enemyRegenCoolTime;
}

Routine EnemyManager::EnemyDead(int area, float waitTime) {
  if (!_enemyLive.empty()) Transfer(_enemyLive, area, _enemyDead);
  // Nobody stands behind the last place. If place 0 dies, the former 1 and 2 are sent to 0 and 1.
  if (area != kPlaces - 1) {
    for (int i = 0; i < std::ssize(_enemyLive); ++i) _enemyLive[i]->EnemyMoveNext(i);
  }
  if (_enemyLive.empty() && !_bossAppear) SummonEnemyNoExist();
  co_await Seconds{waitTime};
}

Routine EnemyManager::WalkOutJGuard(int area) {
  CBaseEmemy* enemy = Transfer(_enemyLive, area, _enemyWalkOut);
  co_await Seconds{1};
  // Erased by value, since other walk-outs may have shifted the list during the wait.
  std::erase(_enemyWalkOut, enemy);
  _enemyDead.push_back(enemy);
}

}  // namespace vorne
