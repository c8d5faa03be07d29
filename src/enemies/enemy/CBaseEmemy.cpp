#include "enemies/enemy/CBaseEmemy.h"

#include <fmt/core.h>

#include "battle/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/EnemyBodies.h"

namespace vorne {
namespace {

constexpr float kWalkSpeed = 24;
constexpr float kWalkLineY = 0.5f;
/// How far the clips dash for a blow from the front place, in units.
constexpr float kFrontLunge = 1.3f;
/// Each place sorts this far behind the one before it.
constexpr float kDepthPerPlace = 0.1f;
constexpr float kTutorialHandOverSeconds = 2;

constexpr std::string_view kEnemyMoveTo = "EnemyMoveTo";
constexpr std::string_view kHeadAura = "HeadAura";
constexpr std::string_view kShadowUpdate = "ShadowUpdate";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// How one kind of renderer of a body is dressed.
struct Costume {
  CBaseEmemy::Model model;
  /// Part of the renderer's name.
  std::string_view name;
  bool rigid;
  /// Its skins by theme; null keeps it as it was drawn.
  std::vector<Texture> GameManager::*skins;
  /// It flashes when hit. The others only fade at death.
  bool isBody;
};

/// A renderer takes the first row that fits it. The generic body has no row: it is not reskinned, and as
/// none of its renderers is listed it neither flashes nor fades.
constexpr Costume kCostumes[] = {
    {CBaseEmemy::kGuardian, "Weapon", false, &GameManager::_monster1_weaponTex, false},
    {CBaseEmemy::kGuardian, "Monster", false, &GameManager::_monster1Tex, true},
    {CBaseEmemy::kSwifter, "Monster", false, &GameManager::_monster2Tex, true},
    {CBaseEmemy::kSwifter, "", true, nullptr, false},
    {CBaseEmemy::kWitch, "monster", false, &GameManager::_monster3Tex, true},
    {CBaseEmemy::kWitch, "Weapon", true, &GameManager::_monster3_weaponTex, false},
    {CBaseEmemy::kTanker, "Monster", false, &GameManager::_monster4Tex, true},
    {CBaseEmemy::kTanker, "Sword", true, &GameManager::_monster4_weaponTex, false},
    {CBaseEmemy::kTanker, "Shield", true, &GameManager::_monster4_shieldTex, false},
    {CBaseEmemy::kGold, "", false, nullptr, true},
    {CBaseEmemy::kGold, "", true, nullptr, false},
};

bool IsStriking(E::UNITSTATE state) {
  return state == E::UNITSTATE::ATTACK || state == E::UNITSTATE::ATTACK_2 || state == E::UNITSTATE::ATTACK_3;
}

}  // namespace

void CBaseEmemy::EnemySummon(const EnemyData& enemyData, int area, float mult) {
  ForgetLastLife();
  node().name = enemyData._name;
  TakeBody(static_cast<Model>(OrdinaryBody(enemyData._name)), enemyData);

  TakeRecord(enemyData, mult);
  _appearWaitingTime = enemyData._appearWaitingTime;
  _command = enemyData._command;
  _color = enemyData._color;
  _aiSeqKey = enemyData._aiSeq;
  _area = area;

  _isTutorialMob = Game().InTutorial();
  if (_isTutorialMob) {
    PlayerStateChange(E::UNITSTATE::IDLE);
  } else {
    _aiUpdateRutine = AIUpdate();
  }

  EnemyMove();
  StartRoutine(kHeadAura, HeadAura());
  StartRoutine(kShadowUpdate, ShadowUpdate());
}

void CBaseEmemy::ForgetLastLife() {
  // Its walk-out alone goes on, as that has yet to count the kill.
  ++_life;
  for (const auto name : {kHeadAura, kShadowUpdate, kDamagedEffect, kStunRecovery, kDisableAttackNotice}) {
    StopRoutine(name);
  }
  _aiUpdateRutine.Stop();
  _aiUpdateRutine = {};
  _isMoving = _jGuardDead = false;

  _meshRenderer.clear();
  _weaponMesh.clear();
  _weaponRender.clear();
  HideWarnings();
  for (Node* body : _monsters) body->SetActive(false);
  HideBarsAndMarkers();
}

void CBaseEmemy::TakeBody(Model model, const EnemyData& enemyData) {
  ShowBody(model);
  _body = model;
  // The gold body brings no warnings of its own, and the generic one neither warnings, stun marker, bone nor
  // shadow: they keep those of the body that the object showed before, which are hidden with it.
  if (model < kGold) {
    _preAttackNoticeParticle = _preAttackNoticeParticles.at(model);
    _attackNoticeParticle = _attackNoticeParticles.at(model);
  }
  if (model < kGeneric) {
    _stunObj = _stuns.at(model);
    _spine = _spines.at(model);
    _shadow = _shadows.at(model);
  }
  if (_shadow) _shadow->opacity = 1;
  if (model == kGeneric) {
    _animatorIndex = enemyData._animatorIndex;
    _animator->SetController(Data()._enemyAnimatorData.at(_animatorIndex));
  }

  const int theme = Game().GetStageTheme();
  Dress(model, theme);
  TintWithWeapons(kWhite);
  Node* aura =
      model == kTanker ? _monsters[model]->Find(fmt::format("fx_head_aura_{0}", theme + 1)) : nullptr;
  _tankerHeadAura = aura ? aura->Get<ParticleSystem>() : nullptr;
}

void CBaseEmemy::Dress(Model model, int theme) {
  for (Renderer& renderer : _animator->node().Get<Figure>()->renderers()) {
    const auto costume = std::ranges::find_if(kCostumes, [&](const Costume& each) {
      return each.model == model && each.rigid == renderer.rigid && Contains(renderer.name, each.name);
    });
    // Whatever the guardian holds is a weapon; the other bodies hold only what they are dressed with.
    const bool dressed = costume != std::end(kCostumes);
    if (renderer.rigid && (model == kGuardian || dressed)) _weaponMesh.push_back(&renderer);
    if (!dressed) continue;
    if (costume->skins) renderer.material.mainTexture = (Game().*costume->skins).at(theme);
    (costume->isBody ? _meshRenderer : _weaponRender).push_back(&renderer);
  }
}

void CBaseEmemy::TintWithWeapons(Color color) {
  Tint(color);
  for (Renderer* weapon : _weaponRender) weapon->material._TintColor = color;
}

void CBaseEmemy::EnemyMove() {
  const Vec2 places[] = {_firstArea, _secondArea, _thirdArea};
  if (_live && _area >= 0 && _area < std::ssize(places)) StartMove(places[_area]);
}

void CBaseEmemy::EnemyMoveNext(int index) {
  StopMove();
  _area = index;
  EnemyMove();
}

void CBaseEmemy::EnemyMoveEnd() {
  _aiUpdateRutine.Stop();
  _aiUpdateRutine = {};
  StopMove();
  StartMove(_lastArea);
}

void CBaseEmemy::StartMove(Vec2 target) {
  if (target.x != node().position.x) {
    _animator->SetBool("Moving", true);
    _animator->SetTrigger("Walk");
  }
  StartRoutine(kEnemyMoveTo, EnemyMoveTo(target));
}

void CBaseEmemy::StopMove() {
  StopRoutine(kEnemyMoveTo);
  _isMoving = false;
  _animator->SetBool("Moving", false);
}

Routine CBaseEmemy::EnemyMoveTo(Vec2 target) {
  const float from = node().position.x;
  const float seconds = std::abs(target.x - from) / kWalkSpeed;
  const Stopwatch watch;
  for (float t = 0; t < 1;) {
    co_await EndOfFrame{};
    _isMoving = true;
    t = watch.Fraction(seconds);
    node().position = {Lerp(from, target.x, t), kWalkLineY};
    // Wherever it stands, its dash ends at the gunner.
    _animator->SetReach("lunge", 1 + (node().position.x - _firstArea.x) / kFrontLunge);
  }

  _isMoving = false;
  _animator->SetBool("Moving", false);
  _collider->enabled = true;
  // The first arrival starts the sequence. A later one cuts its running wait short.
  _aiUpdateRutine.Stop();
  StartRoutine(_aiUpdateRutine);
}

Routine CBaseEmemy::AddSeq() {
  const int life = _life;
  co_await Seconds{kTutorialHandOverSeconds};
  if (_life != life || !_isTutorialMob) co_return;
  _isTutorialMob = false;
  _aiUpdateRutine = StartRoutine(AIUpdate());
}

Routine CBaseEmemy::HeadAura() {
  while (_tankerHeadAura && _live) {
    co_await Seconds{1 / _tankerHeadAura->emissionRate()};
    _tankerHeadAura->Emit(1);
  }
}

// A body that brings no bone keeps that of a hidden body, which stands still in its last pose: the trail of a
// blow, the hit reactions and the death burst are drawn from the shown body, or they would stand off it, over
// the enemy behind.
Vec2 CBaseEmemy::ShownSpine() const { return _spines.at(_body)->WorldPosition(); }

/// Also keeps the hit reactions on the chest, and sorts an attacker before those whom it dashes past.
Routine CBaseEmemy::ShadowUpdate() {
  for (;;) {
    co_await EndOfFrame{};
    if (_spine && _shadow) _shadow->SetWorldPosition({_spine->WorldPosition().x, _shadow->WorldPosition().y});
    _chest->SetWorldPosition(ShownSpine());
    if (_live) node().depth = IsStriking(_state) ? 0 : kDepthPerPlace * static_cast<float>(_area + 1);
  }
}

}  // namespace vorne
