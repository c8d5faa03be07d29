/*
 * Shares out the gunner's hits. While a boss is up, it alone takes the shots, skills and counters.
 * Otherwise a plain shot goes to the foremost living enemy and a skill to all the living ones,
 * with the damage scaled by the guard rate for those who guard.
 */
#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"

namespace vorne {
namespace {

constexpr float kHitStopSeconds = 0.2f;

bool IsGuarding(const CBaseEmemy& enemy) { return enemy._state == E::UNITSTATE::GUARD; }

}  // namespace

bool EnemyManager::PlayerAttackToEnemy(int damage, bool isCritical) {
  const auto full = static_cast<float>(damage);
  if (Game().HasEnded()) return false;
  if (_bossAppear) return _bossEnemy->UnitDamaged(full, isCritical, false);

  // Enemies still playing their death stay in the list, so its first entry may not be a valid
  // target.
  const auto front = std::ranges::find_if(_enemyLive, &CBaseEmemy::_live);
  if (front == _enemyLive.end()) return false;
  const bool guarding = IsGuarding(**front);
  (*front)->UnitDamaged(guarding ? full * _guardDmgRate : full, isCritical, guarding, false);
  return true;
}

bool EnemyManager::PlayerSkillAttackToEnemy(int damage, float time) {
  const auto full = static_cast<float>(damage);
  if (Game().HasEnded()) return false;
  if (_bossAppear) return _bossEnemy->UnitSkillDamaged(full, time);

  const bool inTutorial = Game().InTutorial();
  bool landed = false;
  for (CBaseEmemy* enemy : _enemyLive) {
    if (!enemy->_live) continue;
    // Read once before the hit, so the stun and the result go by the stance that the blow met,
    // even if the hit changes it.
    const bool guarding = IsGuarding(*enemy);
    enemy->UnitDamaged(guarding ? full * _guardDmgRate : full, false, guarding, !guarding && inTutorial);
    enemy->UnitSkillHitEffect();
    if (guarding) enemy->UnitStun(time);
    landed = landed || !guarding;
  }
  // False if everyone hit was guarding, though they still took the scaled damage and the stun.
  return landed;
}

void EnemyManager::JustGuardDelay() {
  for (CBaseEmemy* enemy : _enemyLive) JustGuardDelay(enemy->_animator);
}

void EnemyManager::JustGuardDelay(Animator* animator) { CBaseUnit::HitStop(animator, kHitStopSeconds); }

void EnemyManager::PlayerCounterTest() {
  if (_bossAppear) return _bossEnemy->UnitCounterDamaged(1);
  for (CBaseEmemy* enemy : _enemyLive) {
    if (!IsGuarding(*enemy)) enemy->UnitCounterDamaged(1);
  }
}

void EnemyManager::PlayerSkillTest() {
  if (!_enemyLive.empty()) _enemyLive.front()->UnitMustDead();
}

}  // namespace vorne
