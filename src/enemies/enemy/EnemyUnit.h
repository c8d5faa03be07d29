#pragma once

#include <optional>
#include <vector>

#include "battle/units/CBaseUnit.h"
#include "engine/core/Node.h"
#include "foundation/data/Records.h"

namespace vorne {

class Collider;
class EnemyHP;
class EnemyManager;
class ParticlePlayEmit;
class ParticleSystem;
struct Renderer;

/// What ordinary enemies and the boss have in common: several bodies of which a summon shows one, an attack
/// sequence, and the ways in which they are hit, stunned and paid for.
class EnemyUnit : public CBaseUnit {
 public:
  /// A counter wave has touched it.
  virtual void UnitCounterDamaged(float multiple) = 0;
  void UnitSkillHitEffect();
  /// Shows or hides the stun marker, if the body has one.
  void EventStun(bool flag);
  void UnitIdle() { ChangeStateIfLive(E::UNITSTATE::IDLE); }

  /// From the summon to the death.
  bool _live = false;
  bool _stun = false;
  float _maxHP = 0;
  /// How far the orbs of its death lower the dark gauge.
  float _killCP = 0;
  int _minGold = 0;
  int _maxGold = 0;
  /// The bar of the body that is shown.
  EnemyHP* _hpSlider = nullptr;

  std::vector<Sequence> _aiSeqData;
  /// The step being played, and the last one that opened a pattern.
  int _aiState = 0;
  int _aiStateSplit = 0;
  /// The sequence is waiting for the end of a clip.
  bool _aiWait = false;

  // Set by the scene. The first three lists go by body; a body may have no stun marker.
  std::vector<Node*> _monsters;
  std::vector<Node*> _hpbars;
  std::vector<Node*> _stuns;
  EnemyManager* _emTest = nullptr;
  Collider* _collider = nullptr;
  ParticlePlayEmit* _hitEffectPlayEmit = nullptr;
  /// By the gun's hit-effect number. Each is hidden until its first use.
  std::vector<ParticleSystem*> _hitEffect;
  ParticleSystem* _crihitEffect = nullptr;
  ParticleSystem* _skillHitEffect = nullptr;
  Animator* _skillHitAnim = nullptr;
  ParticleSystem* _guardEffect = nullptr;

 protected:
  static constexpr std::string_view kDamagedEffect = "DamagedEffect";
  static constexpr std::string_view kStunRecovery = "UnitStunRecovery";

  Vec2 Position() const { return node().WorldPosition(); }
  void ChangeStateIfLive(E::UNITSTATE state);

  // ---- Summoning and the sequence (EnemyUnit.cpp)

  void HideBarsAndMarkers();
  /// Shows a body with its full bar, and takes its animator.
  void ShowBody(int index);
  /// Comes alive with a record's numbers, in the animator's default state.
  void TakeRecord(const EnemyData& enemyData, float mult);
  /// Plays the sequence round and round while the unit lives. A stun holds it between two steps.
  Routine RunSequence();
  /// The sequence has met the end of the run, and ends with this.
  virtual void LeaveField() = 0;
  /// A clip that the sequence waits for has ended.
  void FinishStep();

  // ---- Hits (EnemyUnitHits.cpp)

  /// Nothing is hurt once the run has ended.
  virtual bool CanBeHit() const;
  static void PlayHitSound();
  void LoseHitPoints(int damage);
  /// The gun's hit effect, at a world point or else somewhere on the body.
  void ShowHitEffect(bool isCritical, std::optional<Vec2> at = std::nullopt);
  void Tint(Color color);
  /// What the body goes back to after a flash.
  virtual Color RestingTint() const { return kWhite; }
  Routine Flash();
  static void DropHitOrb(Vec2 from);
  void DropCounterOrbs();

  void BeginStun();
  Routine UnitStunRecovery(float time);

  /// The part of dying that both share: the death clip, the gold and the orbs.
  void Die();
  /// The tint `t` of the way through a death's fade.
  static Color FadeTint(float t);

  /// The renderers of the shown body that flash. The first one places the hit effects.
  std::vector<Renderer*> _meshRenderer;
  Node* _stunObj = nullptr;
  Routine _aiUpdateRutine;

 private:
  void OnCreate() override;
  void OnContact(Node& other);
  Routine PlayStep(Sequence step);
  Vec2 PointOnBody() const;
};

}  // namespace vorne
