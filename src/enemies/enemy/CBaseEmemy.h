#pragma once

#include <string>
#include <vector>

#include "enemies/enemy/EnemyUnit.h"

namespace vorne {

class IBaseEnemy {
 public:
  virtual void EnemySummon(const EnemyData& enemyData, int area, float mult) = 0;
  virtual void EnemyMove() = 0;
  virtual void EnemyMoveNext(int index) = 0;

 protected:
  ~IBaseEnemy() = default;
};

/// An ordinary enemy. It is pooled, and carries all six bodies: a summon shows the one that its record names,
/// walks it to its place and sets its attack sequence going.
class CBaseEmemy : public EnemyUnit, public IBaseEnemy {
 public:
  /// The bodies, in the order of every list that goes by body.
  enum Model { kGuardian, kSwifter, kWitch, kTanker, kGold, kGeneric, kModelCount };
  /// Where in the world it waits between two lives.
  static constexpr Vec2 kParkingPlace{10, -2};

  // ---- Summoning and walking (CBaseEmemy.cpp)

  void EnemySummon(const EnemyData& enemyData, int area, float mult) final;
  void EnemyMove() final;
  /// Closes ranks: `index` is its new place.
  void EnemyMoveNext(int index) final;
  /// Gives up the fight and walks off.
  void EnemyMoveEnd();
  /// The sequence of this life, not yet started.
  virtual Routine AIUpdate() { return RunSequence(); }
  /// Ends the tutorial's hold on it.
  Routine AddSeq();
  void UnitAttack() { ChangeStateIfLive(E::UNITSTATE::ATTACK); }

  // ---- Clip events (CBaseEmemyAttacks.cpp)

  void ReadyToNextAttack();
  void AttackActive();
  /// A fireball, a meteor and a quick fireball.
  void MonsterSkill1();
  void MonsterSkill2();
  void MonsterSkill3();
  void MonsterSkillMeteoStart();
  void MonsterSkillMeteoEnd() { _cloudEffect->SetActive(false); }
  void EventSwordAttack();
  void EventSwordAttack2();
  void EventWolfAttack();
  void EventWolfMonsterPreAttack();
  void EventMonsterPreAttack() { _preattackFireballEffect->SetActive(true); }
  void EventMonsterEndPreAttack() { _preattackFireballEffect->SetActive(false); }
  void EventPreAttackNotice();
  void EventAttackNotie();
  void EventAttackNoticeDisable(float time);

  // ---- Hits and death (CBaseEmemyDamage.cpp)

  /// With `isGaurd` the damage has been lessened already. `isMustDead` matters only in the tutorial.
  void UnitDamaged(float damage, bool isCritical, bool isGaurd, bool isMustDead);
  void UnitCounterDamaged(float multiple) override;
  void UnitMustDead();
  void UnitStun(float time);
  void UnitDead();
  void EventDeadEffect();
  Routine ResetHitEffect(float time);

  // ---- The tutorial's commands (CBaseEmemyTutorial.cpp)

  void TutorialPreAttack();
  void TutorialAutoPreAttack();
  void TutorialAutoPreAttackForCounter();
  void TutorialAttack();
  void TutorialSeqAdd();
  Routine TutorialAttackSeq();
  Routine TutorialCounterNotice();

  // The three places from the front, and where it walks after the run, in its parent's space.
  Vec2 _firstArea{-12.5f, 0.5f};
  Vec2 _secondArea{-10.5f, 0.5f};
  Vec2 _thirdArea{-8.5f, 0.5f};
  Vec2 _lastArea{0, 0.5f};
  /// Its place, which is also its index among the manager's live enemies.
  int _area = 0;
  bool _isMoving = false;
  /// A counter wave killed it.
  bool _jGuardDead = false;
  /// Summoned in the tutorial: it has no sequence, and acts on command.
  bool _isTutorialMob = false;
  /// Its first wind-up of the just-guard lesson is behind it.
  bool _isFirstCounter = false;

  // From the record.
  float _appearWaitingTime = 0;
  std::string _command;
  std::string _aiSeqKey;
  std::string _color;
  int _animatorIndex = 0;

  // Set by the scene. The lists go by body.
  std::vector<Node*> _spines;
  std::vector<Node*> _shadows;
  std::vector<Node*> _preAttackNoticeParticles;
  std::vector<Node*> _attackNoticeParticles;
  /// Holds the reactions to a hit, and is kept on the body's chest.
  Node* _chest = nullptr;
  Animator* _guardAnim = nullptr;
  ParticleSystem* _counterEffect = nullptr;
  ParticleSystem* _enemyDeadEffect = nullptr;
  ParticleSystem* _swordTrail = nullptr;
  ParticleSystem* _fireballStart = nullptr;
  Node* _preattackFireballEffect = nullptr;
  Node* _cloudEffect = nullptr;

 private:
  void LeaveField() override { EnemyMoveEnd(); }

  void ForgetLastLife();
  void TakeBody(Model model, const EnemyData& enemyData);
  void Dress(Model model, int theme);
  void TintWithWeapons(Color color);
  void StartMove(Vec2 target);
  void StopMove();
  Routine EnemyMoveTo(Vec2 target);
  Routine HeadAura();
  /// Where the shown body's blows, hits and death burst are drawn from.
  Vec2 ShownSpine() const;
  Routine ShadowUpdate();

  /// False if the body holds nothing to throw it from.
  bool ThrowFireball(float secondsPerUnit);
  void SwingSword(Vec2 fromSpine);
  Routine DisableAttackNotice(float time);
  void HideWarnings();

  void Flinch();
  Routine DamagedEffect() { return Flash(); }
  Routine DeadAlpha();
  Routine WalkOut(float waitTime);

  static constexpr std::string_view kDisableAttackNotice = "DisableAttackNotice";

  /// Counts summons, so that what is left over from one life can tell that another has begun.
  int _life = 0;
  Model _body = kGuardian;
  // Of the body that is shown, except what the gold and generic bodies keep from the one before.
  Node* _spine = nullptr;
  Node* _shadow = nullptr;
  Node* _preAttackNoticeParticle = nullptr;
  Node* _attackNoticeParticle = nullptr;
  ParticleSystem* _tankerHeadAura = nullptr;
  /// What it holds, and what fades with the body without flashing.
  std::vector<Renderer*> _weaponMesh;
  std::vector<Renderer*> _weaponRender;
};

/// The enemy of the pool.
class UnitZombie : public CBaseEmemy {
 public:
  Routine AIUpdate() override { return CBaseEmemy::AIUpdate(); }
};

}  // namespace vorne
