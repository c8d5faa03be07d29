#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/units/CBaseUnit.h"
#include "engine/core/Node.h"
#include "foundation/data/PassiveEffect.h"

namespace vorne {

class CounterSkillManager;
class CounterSuccessManager;
class EnemyManager;
class ParticleSystem;
struct Renderer;

/// The gunner. He has no hit points: whatever gets past his guard fills the dark gauge.
///
/// Buttons ask for states, a gate of ranks decides which get through, and the events of the clip that then
/// plays do the rest.
class UnitPlayer : public CBaseUnit {
 public:
  /// Refuses whatever does not outrank a clip that has not reached its change point.
  bool PlayerStateChange(E::UNITSTATE state) override;
  bool CanPlayerStateChange(E::UNITSTATE state) const;

  // The controls.
  void OnUnitAttackB();
  void OnUnitAttackBtnUp() { _isAttackBtnHold = false; }
  void OnUnitAttackA();
  void OnSkillAttack();
  void OnUnitGuard();
  void OnUnitGuardRelease();
  /// A hard press anywhere on the screen fires the skill shot.
  void ForceTouch();

  void OnUnitAttack();
  void UnitSpecialAttack();
  Routine ReStartSpecialAttack() { co_await NextFrame{}; }
  void PlayerSkill();

  /// Every blow arrives here, to be absorbed, guarded, countered or taken.
  void Damaged(float damage);
  void Counter();
  /// Raises the shields of this run.
  void DisplayAdsBuff();
  void AdsShieldEffectPlay();

  // What a blow looks like. Its damage comes separately.
  void FireballDamaged();
  void MeteoDamaged();
  void PlayerWindKnifeDamaged();
  void PlayerDeathScytheDamaged();
  void PlayerBombDamaged();
  void PlayerDarkballDamged();
  void LazerHitEffect();
  void BatHitEffect();
  void WolfDamaged();
  /// Hides the four muzzle flashes after a wait.
  Routine ResetGunEffect(float seconds);
  Routine ResetGuardEffect(float seconds) { co_await Seconds{seconds}; }

  // Entrances and exits.
  void PlayerJumpUpAction();
  void PlayerJumpDownAction();
  void PlayerSkipAction();
  void TimeOutDead() { Die(E::UNITSTATE::TIME_OUT_DEAD); }
  void Dead() { Die(E::UNITSTATE::DEAD); }
  /// Ends the blinking.
  void PlayerSetOriginalColor();

  // Clip events, passed on by PlayerAnimationEvent.
  void EventAttackActive(std::string_view arm);
  void EventUnitSpecialAttackActive();
  void EventSwapToSkillWeapon();
  void EventSwapToNormalWeapon();
  void EventCanChangeState();
  void EventChangeState();
  void EventPlayerJumping();
  void EventShowLandingEffect();
  void EventPlayerLanding();
  void EventSkipGunEffet();
  void DeadEffect();
  void EventTimeOutDeadAnimFinish();

  // The numbers of this run's loadout.
  float AttackCalc() const;
  float CriticalAttackCalc() const;
  float CriticalRateCalc() const;
  /// The damage of the coming shot. Uses up a critical.
  float AttackDmg();
  float CounterAttackCalc() const;
  float SuperCounterAttackMult() const;
  float AttackSpeedPerSecCalc() const;
  float SkillAttackSpeedCalc() const;
  /// The speed at which attack clips play during the haste after a just guard.
  float AttackSpeedAfterJustGuardCalc() const;
  float JDBuffTimeCalc() const;
  float JustGuardTimeCalc() const;
  /// What is left of a blow after defence.
  float DefenceCalc(float damage) const;
  float SkillAttackCalc() const;
  /// Hits that load one skill bullet.
  int SkillShotReloadCalc() const;

  /// Hits stored toward skill bullets.
  int Skillgauge() const { return _skillgauge; }
  void Skillgauge(int hits);
  /// Just guards since the last real hit or super guard.
  int CounterSuccessCount() const { return _counterSuccessCount; }
  void CounterSuccessCount(int count);
  int SkillBulletCount() const { return _skillBulletCount; }
  bool IsDamaged() const { return _isDamaged; }
  bool IsNoDamageMode() const { return _isNoDamageMode; }

  PlayerData _currentPlayerStat;
  PassiveEffect _passiveEffect;
  int _skillBulletCount = 0;
  int _adsShieldCount = 0;
  bool _isAttackBtnHold = false;
  /// The guard button is held.
  bool _isShieldClick = false;
  bool _isCritical = false;
  bool _unbeatable = false;
  bool _spdUpBuff = false;

  // Set by the scene.
  EnemyManager* _emTest = nullptr;
  CounterSuccessManager* _counterSuccessMgr = nullptr;
  std::vector<CounterSkillManager*> _csMgr;
  ParticleSystem* _leftGunEffect = nullptr;
  ParticleSystem* _leftCriGunEffect = nullptr;
  ParticleSystem* _rightGunEffect = nullptr;
  ParticleSystem* _rightCriGunEffect = nullptr;
  std::vector<ParticleSystem*> _skipGunEffect;
  /// Sparks, flash, ring and embers.
  std::array<ParticleSystem*, 4> _guardEffect{};
  Animator* _guardAnim = nullptr;
  ParticleSystem* _jguardEffect = nullptr;
  /// Lights the just guard from behind, so that the frozen figures stand out against it.
  ParticleSystem* _jguardHalo = nullptr;
  ParticleSystem* _crptParticle = nullptr;
  // These play whenever their node is shown.
  ParticleSystem* _skillGunEffect = nullptr;
  ParticleSystem* _damagedEffect = nullptr;
  ParticleSystem* _ladingEffect = nullptr;
  Node* _spdUpBuffEffect = nullptr;
  /// One orbiting shield.
  Template _adShieldObject;
  ParticleSystem* _adShieldCrashEffect = nullptr;
  Node* _adShieldEffectLine = nullptr;
  ParticleSystem* _fireballDamage = nullptr;
  ParticleSystem* _meteoDamaged = nullptr;
  ParticleSystem* _windKnifeDamaged = nullptr;
  ParticleSystem* _deathScytheDamaged = nullptr;
  ParticleSystem* _bombDamaged = nullptr;
  ParticleSystem* _darkballDamaged = nullptr;
  ParticleSystem* _lazerHit = nullptr;
  ParticleSystem* _batHit = nullptr;
  std::vector<Animator*> _wolfAffackAnim;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void TakeLoadout();
  /// The clips that his animator plays.
  const auto& _animation() const;
  void AddClipEvents();
  float ChangePoint(std::string_view key, float clipLength) const;
  static bool IsShot(E::UNITSTATE state);
  void ReadKeys();
  static bool TakesCommands();
  void Die(E::UNITSTATE death);
  Routine ReadyToJump();
  Routine WaitShowWave();

  float TimePastChangePoint() const;
  void FlashMuzzle(std::string_view gunMark, ParticleSystem& flash);

  bool TutorialAllowsGuard() const;
  static void RestartGuardLesson();
  void EventGuardOn();
  void EventGuardOff();
  void HoldGuardPose();
  Routine GuardRelease(float seconds);

  void AbsorbBlow();
  void GuardBlow(float damage);
  bool IsJustInTime() const;
  void JustGuard();
  void PlainGuard(float damage);
  void UnguardedBlow(float damage);
  void BreakShield();
  void TakeHit(float damage);
  void FillGauge(float points);
  Routine StopForImpact();
  Routine JustGuardDelay();
  Routine JustGuardBuff();
  Routine SkillshotDelay();
  Routine SetTimeScaleNormal();
  Routine UnbeatableTime();

  void CollectRenderers();
  void RefreshRenderers();
  void EmitGuardSparks();
  void PlayGuardBubble();
  Routine DamagedEffect();
  Routine UnbeatableEffect();

  int _atkLv = 0;
  int _spdLv = 0;
  int _defLv = 0;
  float _weaponAtk = 0;
  /// Multiplies attack and defence.
  float _adsBuff = 1;
  float _unbeatableTime = 0;
  float _guardDmgRate = 0;
  float _justGuardStopMotionTime = 0;

  /// The attack button that was pressed last: "A" or "B".
  std::string_view _lastCommand;
  bool _isCheck3DTouch = false;
  int _skillgauge = 0;
  int _counterSuccessCount = 0;
  bool _tutorialSkillCheck = false;
  bool _isGuardReleaseWhileSkillShot = false;
  /// The hit-stop of an absorbed blow is running.
  bool _skillshotdelaying = false;
  Routine _guardRelease;
  Routine _justGuardBuff;
  Routine _blink;

  std::vector<Renderer*> _playerBodyMeshRenderers;
  std::vector<Renderer*> _normalWeaponMeshRenderer;
  Renderer* _skillWeaponMeshRenderer = nullptr;
  bool _skillGunDrawn = false;
  bool _blinkedOut = false;
  std::vector<Animator*> _adShieldEffect;
  std::size_t _csPoolOrder = 0;
  std::size_t wolfAttackOrder = 0;
};

}  // namespace vorne
