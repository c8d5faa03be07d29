/*
 * Carries out the moments of an attack: the damage test, the fireballs and meteors, the sword
 * trails and the warnings. A warning goes through three events: one shows the wind-up marker, the
 * next swaps it for the blow's marker, and the last hides that after a delay. HideWarnings() cuts
 * all this short when the enemy is stunned, dies or is summoned again.
 */
#include "battle/flow/GameManager.h"
#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/projectiles/FireballAttack.h"
#include "engine/animation/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

constexpr float kQuickSecondsPerUnit = 0.1f;
constexpr Vec2 kMeteorFromCloud{-2, 0};

/// Blows are announced only early in a run.
bool NoticesAreOn() { return Game().GameScore() < Data()._gameSettings._counterHelperDuration; }

}  // namespace

void CBaseEmemy::ReadyToNextAttack() {
  // The tutorial's enemy keeps its weapon raised for as long as a prompt waits.
  if (!_isTutorialMob || _state != E::UNITSTATE::PREATTACK) FinishStep();
}

void CBaseEmemy::AttackActive() { Game().TestEnemyAttack(_attack); }

bool CBaseEmemy::ThrowFireball(float secondsPerUnit) {
  // Dress() fills this list, but by part of a name, while the match here is exact. Without a match
  // nothing is thrown, and MonsterSkill1() leaves out its launch effect too.
  const auto staff = std::ranges::find(_weaponMesh, "Weapon", &Renderer::name);
  if (staff == _weaponMesh.end()) return false;
  FireballAttack::Make(Game()._mobSkillFireball, (*staff)->node->WorldPosition(), _attack)
      .Gogo(secondsPerUnit);
  return true;
}

void CBaseEmemy::MonsterSkill1() {
  if (ThrowFireball(FireballAttack::kSecondsPerUnit)) _fireballStart->Play();
}

void CBaseEmemy::MonsterSkill3() { ThrowFireball(kQuickSecondsPerUnit); }

void CBaseEmemy::MonsterSkill2() {
  FireballAttack& meteor =
      FireballAttack::Make(Game()._mobSkillMeteo, _cloudEffect->WorldPosition() + kMeteorFromCloud, _attack);
  // Set before Gogo(), so that the flight starts as a meteor's.
  meteor._isMeteo = true;
  meteor.Gogo(FireballAttack::kSecondsPerUnit);
}

void CBaseEmemy::MonsterSkillMeteoStart() {
  _cloudEffect->SetActive(true);
  PlaySFX("SFX_cloud");
}

void CBaseEmemy::SwingSword(Vec2 fromSpine) {
  PlaySFX("SFX_bash1");
  _swordTrail->node().SetWorldPosition(ShownSpine() + fromSpine);
  _swordTrail->Play();
}

void CBaseEmemy::EventSwordAttack() { SwingSword({-1.1f, 0.5f}); }
void CBaseEmemy::EventSwordAttack2() { SwingSword({-1.2f, 0}); }

void CBaseEmemy::EventWolfAttack() {
  PlaySFX("SFX_dogbite");
  // The bite goes straight to the player, without TestEnemyAttack() or this enemy's `_attack`.
  Game().PlayerWolfDamaged();
}

void CBaseEmemy::EventWolfMonsterPreAttack() { PlaySFX("SFX_dogbite_pre"); }

void CBaseEmemy::EventPreAttackNotice() {
  if (_preAttackNoticeParticle && NoticesAreOn()) _preAttackNoticeParticle->SetActive(true);
}

void CBaseEmemy::EventAttackNotie() {
  // One test serves for both markers, since TakeBody() sets the two together.
  if (!_attackNoticeParticle) return;
  // Whatever the score, which may have passed the limit during the wind-up.
  _preAttackNoticeParticle->SetActive(false);
  if (NoticesAreOn()) _attackNoticeParticle->SetActive(true);
}

void CBaseEmemy::EventAttackNoticeDisable(float time) {
  // Started by name so that ForgetLastLife() can stop it, or a delay from one life could hide a
  // marker in the next.
  StartRoutine(kDisableAttackNotice, DisableAttackNotice(time));
}

Routine CBaseEmemy::DisableAttackNotice(float time) {
  co_await Seconds{time};
  if (_attackNoticeParticle) _attackNoticeParticle->SetActive(false);
}

void CBaseEmemy::HideWarnings() {
  // Goes through the markers of all bodies, as the one shown may be about to change.
  for (Node* notice : _preAttackNoticeParticles) notice->SetActive(false);
  for (Node* notice : _attackNoticeParticles) notice->SetActive(false);
  MonsterSkillMeteoEnd();
  EventMonsterEndPreAttack();
}

}  // namespace vorne
