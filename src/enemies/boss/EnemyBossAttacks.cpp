/*
 * Carries out the boss's attacks as clip events call for them. A direct blow goes through Strike
 * to the game at the moment of the event, while a projectile is made from one of the game's
 * templates, given the boss's attack value and sent off with Gogo. The projectile events ask
 * CanThrow first, because a clip can run on after the boss has died or the battle is over. Props
 * such as squares, bombs, beams and bats are shown by one event and hidden by another, with
 * PutAwayAttacks as the fallback.
 */
#include "battle/flow/GameManager.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/projectiles/DarkballBezier.h"
#include "enemies/projectiles/FireballAttack.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

constexpr float kSecondsPerUnit = FireballAttack::kSecondsPerUnit;
// Time per unit of distance, not a speed, so a larger value is slower: at 0.5, a flight of 4 units
// takes 2 seconds.
constexpr float kBigFireballSecondsPerUnit = 0.5f;
constexpr Vec2 kBigFireballScale{2, 2};

}  // namespace

void EnemyBoss::Strike(float mult) { Game().TestEnemyAttack(_attack * mult); }

bool EnemyBoss::CanThrow() const { return _live && Game()._gameState() != E::GAMESTATE::OVER; }

// Runs at each summon and each death, whether or not an attack is out, so the event methods it
// borrows must stay harmless when there is nothing to hide.
void EnemyBoss::PutAwayAttacks() {
  EventBoss2AttackMagicSquareEnd();
  _boss2AttackAnim->node().Restart();
  _boss3Bomb->SetActive(false);
  EventLastBossLazerOff();
  EventLastBossAttack7EffectEnd();
}

// ---- Murmur

void EnemyBoss::EventBoss1Attack() {
  if (!CanThrow()) return;
  FireballAttack& knife = FireballAttack::Make(Game()._mobSkillWindKnife, Head(), _attack);
  knife._isWindKnife = true;
  knife.Gogo(kSecondsPerUnit);
}

// ---- Bormos

void EnemyBoss::EventBoss2Attack1Start() { _boss2AttackAnim->SetTrigger("Attack1"); }
void EnemyBoss::EventBoss2Attack2Start() { _boss2AttackAnim->SetTrigger("Attack2"); }
void EnemyBoss::EventBoss2Attack3Start() { _boss2AttackAnim->SetTrigger("Attack3"); }

void EnemyBoss::OpenMagicSquare(std::string_view state) {
  PlaySFX("SFX_magic_grow_up");
  _boss2MagicSquareAnim->node().SetActive(true);
  _boss2MagicSquareAnim->Play(state);
}

void EnemyBoss::EventBoss2AttackMagicSquareEnd() { _boss2MagicSquareAnim->node().SetActive(false); }

// The index is checked by at, so a number without a square throws.
void EnemyBoss::EventBoss2Attack(int n) {
  if (!CanThrow()) return;
  FireballAttack::Make(Game()._mobSkillFireball, _boss2MagicSquare.at(n)->WorldPosition(), _attack)
      .Gogo(kSecondsPerUnit);
}

void EnemyBoss::EventBoss2Attack3(int n) {
  // The other squares throw the ordinary ball, and that method makes its own CanThrow check.
  if (n != 0) return EventBoss2Attack(n);
  if (!CanThrow()) return;
  FireballAttack& big =
      FireballAttack::Make(Game()._mobSkillFireball, _boss2MagicSquare.at(n)->WorldPosition(), _attack);
  // Size, like the kind flags and depth of other projectiles, is set before Gogo starts the
  // flight.
  big.node().scale = kBigFireballScale;
  big.Gogo(kBigFireballSecondsPerUnit);
}

void EnemyBoss::EventBoss2AttackEnd() {
  EventBoss2AttackMagicSquareEnd();
  _animator->SetTrigger("AttackEnd");
}

// ---- Lethe-la-tos

void EnemyBoss::EventBoss3Attack(int n) {
  if (!CanThrow()) return;
  PlaySFX(n == 0 || n == 2 ? "SFX_bash_sickle1" : "SFX_bash_sickle2");
  // Each scythe's template knows where it starts.
  FireballAttack& scythe = FireballAttack::Make(Game()._mobSkillDeadScythe.at(n), {0, 0}, _attack);
  scythe.node().depth = _boss3Root->WorldDepth();
  scythe._isDeathScythe = true;
  scythe.Gogo(kSecondsPerUnit);
}

void EnemyBoss::EventBoss3AttackBomb() {
  PlaySFX("SFX_darkstone_attack");
  PlaySFX("SFX_condemn");
  _boss3Bomb->SetActive(true);
  // BurstBomb hid the bombs one by one in the previous attack, so showing their parent alone would
  // not bring them back.
  for (Node* bomb : _boss3Bombs) bomb->SetActive(true);
  _boss3BombAnim->Play("Bomb");
}

// Each bomb hurts the player on its own, so the two burst events of one attack deal damage twice.
void EnemyBoss::BurstBomb(int index) {
  PlaySFX("SFX_fireball_blowup");
  _boss3Bombs.at(index)->SetActive(false);
  Game().PlayerBombDamage();
}

void EnemyBoss::EventBoss3AttackBombEnd() {
  _bombDamageEffect->Play();
  _boss3Bomb->SetActive(false);
}

// ---- Pluton

void EnemyBoss::EventBoss4Fireball(int n) {
  const Node* origins[] = {_bossHead, _bossLeftHand, _bossRightHand};
  // A number outside 0 to 2 is dropped quietly here, where the lists read with at would throw.
  if (!CanThrow() || n < 0 || n >= std::ssize(origins)) return;
  FireballAttack& ball = FireballAttack::Make(Game()._mobSkillDarkball, origins[n]->WorldPosition(), _attack);
  ball._isDarkball = true;
  ball.Gogo(kSecondsPerUnit);
}

void EnemyBoss::EventBoss4BezierFireball() {
  if (!CanThrow()) return;
  DarkballBezier& ball =
      *Game().node().Instantiate(Game()._mobSkillDarkballBezier, Head()).Get<DarkballBezier>();
  // This ball is instantiated directly and not through Make, so its attack value has to be filled
  // in by hand before it flies.
  ball._attack = _attack;
  ball.Gogo(kSecondsPerUnit);
}

void EnemyBoss::SplitGround(ParticleSystem& effect) {
  Game().Boss4AttackCameraShake();
  PlaySFX("SFX_stone_split");
  effect.Play();
}

// ---- Baal

void EnemyBoss::EventLastBossAttack3() {
  Game().LazerHitEffect();
  Strike();
  _bosslazerShort->SetActive(true);
}

void EnemyBoss::EventLastBossAttack4PreMotion() { PlaySFX("SFX_darkstone_attack"); }

void EnemyBoss::EventLastBossAttack4() {
  PlaySFX("SFX_explosion_002");
  _bosslazerLong->SetActive(true);
  Game().LazerHitEffect();
  // The long beam scales the blow by a setting; the short one in EventLastBossAttack3 strikes at
  // the plain attack value.
  Strike(Data()._gameSettings._energybeamDmgMult);
}

void EnemyBoss::EventLastBossLazerOff() {
  _bosslazerLong->SetActive(false);
  _bosslazerShort->SetActive(false);
}

void EnemyBoss::EventLastBossAttack5(std::string_view groundEffect) {
  Strike();
  // The match is on part of the text and minds case: "GroundOn" splits the ground, "Off" does not.
  // Pluton's ground effect is reused for it.
  if (groundEffect.find("On") != std::string_view::npos) EventBoss4Attack4Effect();
}

void EnemyBoss::EventLastBossAttack7() {
  PlaySFX("SFX_batstorm");
  _batAttack->node().SetActive(true);
  _batAttack->SetTrigger("Bat");
}

void EnemyBoss::EventLastBossAttack7Effect() {
  Game().BatHitEffect();
  Strike();
}

void EnemyBoss::EventLastBossAttack7EffectEnd() {
  // Clears a trigger that was set but not yet used, so that it does not linger until the bats are
  // next shown.
  _batAttack->ResetTrigger("Bat");
  _batAttack->node().SetActive(false);
}

}  // namespace vorne
