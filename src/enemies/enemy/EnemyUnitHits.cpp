/*
 * Takes a unit through being hit, stunned and killed, with the effects, tints and orbs that go
 * with it. Contacts with counter waves come in through the collider and go to the subclass's
 * UnitCounterDamaged. A stun is opened by BeginStun and closed by UnitStunRecovery or by Die, and
 * _stun is the flag that holds the sequence meanwhile. Die stops the sequence, pays out and then
 * clears _live, after which the base CanBeHit refuses hits.
 */
#include "battle/flow/GameManager.h"
#include "battle/scenery/ParticlePlayEmit.h"
#include "battle/units/CounterSkillManager.h"
#include "enemies/enemy/EnemyHP.h"
#include "enemies/enemy/EnemyUnit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

constexpr Color kFlashTint{1, 0, 0, 0.8f};
constexpr float kFlashSeconds = 0.1f;
constexpr Vec2 kHitLift{0, 0.5f};
constexpr int kCounterOrbs = 6;
constexpr int kKillOrbs = 3;
constexpr float kKillOrbShare = 0.33f;

}  // namespace

void EnemyUnit::OnCreate() { _collider->contactBegan.Subscribe(this, &EnemyUnit::OnContact); }

void EnemyUnit::OnContact(Node& other) {
  if (other.tag == CounterSkillManager::kNormalTag) UnitCounterDamaged(1);
  if (other.tag == CounterSkillManager::kSuperTag) UnitCounterDamaged(Game().GetPlayerSuperCounter());
}

bool EnemyUnit::CanBeHit() const { return _live && !Game().HasEnded(); }

void EnemyUnit::PlayHitSound() {
  const int draw = CosmeticRandom().Int(0, 100);
  PlaySFX(draw < 33   ? "SFX_BulletBodyStrike1"
          : draw < 66 ? "SFX_BulletBodyStrike2"
                      : "SFX_BulletBodyStrike3");
}

void EnemyUnit::LoseHitPoints(int damage) {
  _hp -= static_cast<float>(damage);
  // Hit points may fall below zero: 30 of 100 less a damage of 50 gives -20, which the bar clamps
  // to empty. Dying is left to the caller.
  _hpSlider->_amount(_hp / _maxHP);
}

Vec2 EnemyUnit::PointOnBody() const {
  // A body that does not flash still has a renderer to aim at.
  const Renderer& body =
      _meshRenderer.empty() ? _animator->node().Get<Figure>()->renderers().at(0) : *_meshRenderer.front();
  const float across = CosmeticRandom().Float();
  return body.node->WorldPosition() + body.localBounds.At({across, CosmeticRandom().Float()}) + kHitLift;
}

void EnemyUnit::ShowHitEffect(bool isCritical, std::optional<Vec2> at) {
  const Vec2 point = at ? *at : PointOnBody();
  int number = PassiveManager::Instance()->_weaponHitEffectNum;
  // A number outside the list falls back to 0, the only one that has a separate critical effect.
  if (number < 0 || number >= std::ssize(_hitEffect)) number = 0;

  if (isCritical && number == 0) {
    _crihitEffect->node().SetWorldPosition(point);
    _crihitEffect->Emit(1);
    return;
  }
  ParticleSystem* effect = _hitEffect[number];
  if (!effect->node().IsActive()) {
    effect->node().SetActive(true);
    _hitEffectPlayEmit->_particles = {{._particle = effect}};
  }
  _hitEffectPlayEmit->PlayEmit(effect->node().parent()->WorldTransform().Inverse() * point);
}

void EnemyUnit::UnitSkillHitEffect() {
  _skillHitEffect->Play();
  _skillHitAnim->node().SetActive(true);
  _skillHitAnim->Play("Hit");
}

void EnemyUnit::Tint(Color color) {
  for (Renderer* renderer : _meshRenderer) renderer->material._TintColor = color;
}

Routine EnemyUnit::Flash() {
  Tint(kFlashTint);
  co_await Seconds{kFlashSeconds};
  // Asked for after the wait, so a resting tint that changed during the flash is the one restored.
  Tint(RestingTint());
}

Color EnemyUnit::FadeTint(float t) {
  const float light = Lerp(1, 0, t);
  // Half way, at t = 0.5, the color channels are 0.5 and the alpha is 0.75.
  return {light, light, light, Lerp(1, 0.5f, t)};
}

void EnemyUnit::DropHitOrb(Vec2 from) { Game().SoulDrain(from, Data()._playerData._attackCP, false); }

void EnemyUnit::DropCounterOrbs() {
  const float stageRate = Data()._stageData.at(Game()._gameStage)._attackCP;
  // The orbs split the total between them: a rate of 12 and a multiplier of 0.5 make 6, or 1 for
  // each.
  const float each = stageRate * (Data()._playerData._counterAttackCPMult / kCounterOrbs);
  for (int i = 0; i < kCounterOrbs; ++i) Game().SoulDrain(Position(), each, true);
}

void EnemyUnit::EventStun(bool flag) {
  if (_stunObj) _stunObj->SetActive(flag);
}

void EnemyUnit::BeginStun() {
  _stun = true;
  EventStun(true);
  PlayerStateChange(E::UNITSTATE::STUN);
  // The clip that the sequence may be waiting for has been cut, and will never report its end.
  _aiWait = false;
}

Routine EnemyUnit::UnitStunRecovery(float time) {
  co_await Seconds{time};
  // With two recoveries pending, the later one must not cut whatever has begun since the first.
  if (!_stun) co_return;
  _stun = false;
  EventStun(false);
  _animator->SetTrigger("StunRecovery");
  PlayerStateChange(E::UNITSTATE::IDLE);
}

void EnemyUnit::Die() {
  _collider->enabled = false;
  // The sequence and any pending recovery stop first, or they could set another state over the
  // death.
  _aiUpdateRutine.Stop();
  StopRoutine(kStunRecovery);
  _stun = false;
  EventStun(false);

  // The sequence may have been stopped in a timed step, before it could reset the speed.
  _animator->speed = 1;
  _animator->SetTrigger("StunRecovery");
  PlayerStateChange(E::UNITSTATE::IDLE);
  PlayerStateChange(E::UNITSTATE::DEAD);

  Game().CoinDrain(Position(), Random().Int(_minGold, _maxGold));
  // With _killCP at 100, the three orbs carry 33 each.
  for (int i = 0; i < kKillOrbs; ++i) Game().SoulDrain(Position(), _killCP * kKillOrbShare, true);

  // From here on a late clip end no longer changes the state, as ChangeStateIfLive does nothing.
  _live = false;
  node().name = "Dead";
  _hpSlider->node().SetActive(false);
}

}  // namespace vorne
