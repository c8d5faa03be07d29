/*
 * Takes hits, stuns and kills, and sees a dead enemy off the field. The ways in first ask
 * CanBeHit(), and a hit that leaves no points goes to UnitDead(). From there the body fades, and
 * WalkOut() then waits for the manager, parks the object and counts the kill.
 */
#include "battle/flow/GameManager.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyHP.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utility/Numbers.h"
#include "progression/achievement/AchievemantManager.h"

namespace vorne {
namespace {

/// The tutorial's enemy outlasts every lesson but that of the skill shot.
constexpr int kTutorialScratch = 1;
constexpr int kTutorialKill = 1000;
constexpr float kFadeSeconds = 0.5f;
constexpr float kParkingDelay = 1;

}  // namespace

void CBaseEmemy::UnitDamaged(float damage, bool isCritical, bool isGaurd, bool isMustDead) {
  if (!CanBeHit()) return;
  if (Game().InTutorial()) damage = isMustDead ? kTutorialKill : kTutorialScratch;
  PlayHitSound();
  // A hit takes at least one point: 0.3 becomes 1.
  const int dealt = SaturateToInt(std::max(damage, 1.0f));
  Game().DisplayDmg(dealt, false, Position(), isCritical);
  LoseHitPoints(dealt);

  if (_hp <= 0) {
    UnitDead();
  } else {
    if (isGaurd) {
      _guardAnim->Play("Mon_Budlebudle");
    } else {
      Flinch();
    }
    DropHitOrb(Position());
    _animator->SetTrigger(StateToKey(E::UNITSTATE::DAMAGED));
  }

  // Runs after a killing blow as well, so that one also shows its guard or hit effect.
  if (isGaurd) {
    _guardEffect->Play();
  } else {
    ShowHitEffect(isCritical);
  }
}

void CBaseEmemy::UnitCounterDamaged(float multiple) {
  if (!CanBeHit()) return;
  PlayHitSound();
  _counterEffect->Emit(1);
  const int dealt =
      Game().InTutorial() ? kTutorialScratch : SaturateToInt(Game().GetPlayerCounterDamage() * multiple);
  LoseHitPoints(dealt);
  Game().DisplayDmg(dealt, false, Position(), false);

  if (_hp <= 0) {
    // Set before UnitDead(), so that the cause is known while the death is handled. The next
    // summon clears it.
    _jGuardDead = true;
    return UnitDead();
  }
  Flinch();
  DropCounterOrbs();
  _animator->SetTrigger(StateToKey(E::UNITSTATE::DAMAGED));
}

void CBaseEmemy::Flinch() {
  _guardAnim->Play("Mon_BudleDamage");
  StartRoutine(kDamagedEffect, DamagedEffect());
}

void CBaseEmemy::UnitMustDead() {
  if (!CanBeHit()) return;
  _hp = 0;
  // LoseHitPoints() is passed over here, so the bar is emptied by hand.
  _hpSlider->_amount(0);
  UnitDead();
}

void CBaseEmemy::UnitStun(float time) {
  if (!CanBeHit()) return;
  BeginStun();
  HideWarnings();
  StartRoutine(kStunRecovery, UnitStunRecovery(time));
}

void CBaseEmemy::UnitDead() {
  HideWarnings();
  Game().IncreaseGameScore(1);
  Die();
  // A walk that went on would switch the collider on and start the attack sequence at its end, on
  // a dead enemy.
  StopMove();
  StartRoutine(DeadAlpha());
}

void CBaseEmemy::EventDeadEffect() {
  _enemyDeadEffect->node().SetWorldPosition(ShownSpine());
  _enemyDeadEffect->node().SetActive(true);
  _enemyDeadEffect->Play();
}

Routine CBaseEmemy::DeadAlpha() {
  const Stopwatch watch;
  for (float t = 0; t < 1;) {
    co_await EndOfFrame{};
    t = watch.Fraction(kFadeSeconds);
    TintWithWeapons(FadeTint(t));
    if (_shadow) _shadow->opacity = 1 - t;
  }
  StartRoutine(WalkOut(kParkingDelay));
}

Routine CBaseEmemy::WalkOut(float waitTime) {
  // The object may be summoned again during the wait. If this was life 3 and a summon has made it
  // 4, the numbers differ and the new enemy is not pulled off the field.
  const int life = _life;
  co_await _emTest->EnemyDead(_area, waitTime);
  if (_life == life) node().SetWorldPosition(kParkingPlace);
  AchievemantManager::Instance()->CheckArchievemant(E::ACHIEVEMANT::KILLCOUNTTOTAL, 1);
}

Routine CBaseEmemy::ResetHitEffect(float time) { co_await Seconds{time}; }

}  // namespace vorne
