/*
 * Settles the three kinds of hit on the boss: shots, skill shots and counters. Each is refused
 * unless CanBeHit allows it, then passes the defence of the current body, and what is left goes to
 * the hell-fire while that burns and to the hit points otherwise. SurviveHit runs the death
 * itself, so its callers drop orbs only when it returns true.
 */
#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utility/Numbers.h"

namespace vorne {
namespace {

constexpr Vec2 kShieldBlockFromHead{-1.1f, 0};
constexpr Vec2 kGhostBlockFromHead{-1, 0};
constexpr Vec2 kHitOnHellFire{-0.2f, 0.5f};

}  // namespace

bool EnemyBoss::UnitDamaged(float damage, bool isCritical, bool /*isGaurd*/) {
  if (!CanBeHit()) return false;
  PlayHitSound();
  // A stun suspends both the fading and the blocking, so a stunned boss takes shots in full.
  if (!_stun && _isMiss) {
    Game().DisplayMiss(Position());
    return false;
  }
  const bool blocked = !_stun && (_isSecret || IsIgnore());
  if (blocked) BlockShot();

  // A blocked shot goes on with 0 damage: the boss still reacts to it, but no damage label
  // appears.
  const int dealt = blocked ? 0 : SaturateToInt(damage);
  if (IsHellFireBurning()) {
    HitHellFire(dealt, isCritical);
    DropHitOrb(_hellFireTrans->WorldPosition());
    ShowHitEffect(isCritical, _hellFireTrans->WorldPosition() + kHitOnHellFire);
  } else {
    if (SurviveHit(dealt, isCritical, !blocked)) DropHitOrb(Position());
    ShowHitEffect(isCritical);
  }
  return true;
}

void EnemyBoss::BlockShot() {
  Game().DisplayBlock(Position());
  if (_isSecret) EventBoss2ShieldHit();
  _guardEffect->node().SetWorldPosition(Head() + (_isSecret ? kShieldBlockFromHead : kGhostBlockFromHead));
  _guardEffect->Play();
}

bool EnemyBoss::UnitSkillDamaged(float damage, float time) {
  if (!CanBeHit()) return false;
  // Baal has no theme of his own, so he is told by his name.
  const int body = IsNamed(kLastBossName) ? kBaal : Game().GetStageTheme();
  bool blocked = false;
  if (body == kLethe && IsIgnore()) {
    // The skill shot is spent on the ghost, so even the one that banishes the last ghost does no
    // damage.
    BanishGhost();
    blocked = true;
  } else if (body == kBormos && _isSecret) {
    EventBoss2ShieldHit();
    blocked = true;
  } else if (body == kMurmur) {
    if (_isMiss) {
      Game().DisplayMiss(Position());
      return false;
    }
    // Asked before UnitStun begins the stun, so the effect marks only a fresh one.
    if (!_stun) ShowWeakness(Head());
    UnitStun(time);
  }
  if (blocked) Game().DisplayBlock(Position());

  const int dealt = blocked ? 0 : SaturateToInt(damage);
  if (IsHellFireBurning()) {
    HitHellFire(dealt, false);
    UnitSkillHitEffect();
    DropHitOrb(_hellFireTrans->WorldPosition());
  } else if (SurviveHit(dealt, false, !blocked)) {
    DropHitOrb(Position());
    UnitSkillHitEffect();
  }
  // Not a sign that damage was dealt: Pluton and Baal return false even when hurt.
  return body == kMurmur || (body == kBormos && !blocked);
}

void EnemyBoss::UnitCounterDamaged(float multiple) {
  if (!CanBeHit()) return;
  const int body = Game().GetStageTheme();
  const bool shielded = body == kBormos && _isSecret;
  const bool spared = shielded || (body == kLethe && IsIgnore()) || (body == kMurmur && _isMiss);
  // Whether the hit is spared was settled above, so the wave that wears the shield out is still
  // absorbed.
  if (shielded) WearShield();
  PlayHitSound();

  const int dealt = spared ? 0 : SaturateToInt(Game().GetPlayerCounterDamage() * multiple);
  // A spared counter ends here, without label, reaction or orbs.
  if (dealt == 0) return;
  if (IsHellFireBurning()) {
    HitHellFire(dealt, false);
  } else if (SurviveHit(dealt, false, true)) {
    DropCounterOrbs();
  }
}

// On false, UnitDead has already run.
bool EnemyBoss::SurviveHit(int damage, bool isCritical, bool showLabel) {
  LoseHitPoints(damage);
  if (showLabel) Game().DisplayDmg(damage, false, Position(), isCritical);
  if (_hp <= 0) {
    UnitDead();
    return false;
  }
  _gaurdAnim->Play("Boss_BudleDamage");
  StartRoutine(kDamagedEffect, DamagedEffect());
  return true;
}

Routine EnemyBoss::DamagedEffect() {
  if (!IsIgnore()) co_await Flash();
}

void EnemyBoss::UnitStun(float time) {
  if (!CanBeHit()) return;
  // A second stun does not lengthen the first.
  if (!_stun) StartRoutine(kStunRecovery, UnitStunRecovery(time));
  // Must follow the test of _stun, which asks about the state before this hit.
  BeginStun();
}

}  // namespace vorne
