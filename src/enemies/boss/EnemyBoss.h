#pragma once

#include <string_view>
#include <vector>

#include "enemies/enemy/EnemyUnit.h"

namespace vorne {

class FireballAttack;
class Image;

/// The one boss of the battle, with all five bodies. The wave picks the body and the tier, and the record
/// picks the defence. It has no per-frame step: clip events drive the entrance, the attacks and the death.
class EnemyBoss : public EnemyUnit {
 public:
  /// In the order of every list that goes by body. The first four are also their themes.
  enum BodyIndex { kMurmur, kBormos, kLethe, kPluton, kBaal, kBodyCount };
  static constexpr int kGhostCount = 3;

  // ---- Summoning and death (EnemyBoss.cpp)

  void EnemySummon(const EnemyData& enemyData, int area, float mult, bool isLastBoss);
  Routine AIUpdate() { return RunSequence(); }
  void UnitDead();
  /// Records the clear of this wave's boss and tier, if it is the next one due.
  void CheckAchieve();

  bool IsMiss() const { return _isMiss; }
  void IsMiss(bool value) { _isMiss = value; }
  bool IsSecret() const { return _isSecret; }
  void IsSecret(bool value) { _isSecret = value; }
  /// Whether any ghost stands.
  bool IsIgnore() const { return _isIgnore = _boss3GhostsCount > 0; }
  bool IsFly = false;
  bool IsSpiritGaurd = false;
  bool IsHellFireGaurd = false;

  // ---- Hits (EnemyBossDamage.cpp). None lands before the entrance has ended.

  /// False if the shot missed. A blocked one counts as a hit.
  bool UnitDamaged(float damage, bool isCritical, bool isGaurd);
  /// `time` is that of Murmur's stun.
  bool UnitSkillDamaged(float damage, float time);
  void UnitCounterDamaged(float multiple) override;
  void UnitStun(float time);
  /// Puts the bars beside the head of the body that is shown, where its crown is not.
  void PlaceHpBar();

  // ---- Clip events: entrances, deaths and what follows them (EnemyBossPresentation.cpp)

  void EventAppearStart();
  void EventAppearZoomIn();
  void EventAppearZoomOut();
  void EventLastBossAppearZoomIn();
  void EventLastBossAppearZoomOut();
  void EventAppearEnd();
  void EventDeadZoomIn();
  void EventDeadZoomOut();
  void EventBossDead();

  void EventBoss3AppearStart();
  void EventBoss3AppearEnd();
  void EventBoss3AuraStart() { _boss3AuraEffect->SetActive(true); }
  void EventBoss3DeadStart() { _boss3AuraEffect->SetActive(false); }
  void EventBoss3DeadEffect();

  void EventBoss4AppearGroundStart();
  void EventBoss4WakeUpHandSound() { SlamHand(*_boss4LeftHandsStartEffect); }
  void EventBoss4WakeUpHandSound2() { SlamHand(*_boss4RightHandsStartEffect); }
  void EventBoss4WakeUpVoiceSound();
  void EventBoss4AppearParticleStart() { ShowAuras(true); }
  void EventBoss4AppearEnd();
  /// Despite its name this comes after his death, and starts the pendant.
  void EventBoss4AppearGroundEnd();
  void EventBoss4DeadParticleEnd();

  void EventPendantAnimationEnd();
  void EventCreateLastBoss();
  void EventLastBossDeadEffect();
  void EventLastBossDead();
  void EventShowEnding();

  // ---- Clip events: attacks (EnemyBossAttacks.cpp)

  void EventReadyToNextAttack() { FinishStep(); }
  void EventBoss1Attack();

  void EventBoss2Attack1Start();
  void EventBoss2Attack2Start();
  void EventBoss2Attack3Start();
  void EventBoss2AttackMagicSquare1Start() { OpenMagicSquare("Boss2@Attack1"); }
  void EventBoss2AttackMagicSquare2Start() { OpenMagicSquare("Boss2@Attack2"); }
  void EventBoss2AttackMagicSquare3Start() { OpenMagicSquare("Boss2@Attack3"); }
  void EventBoss2AttackMagicSquareEnd();
  /// `n` is the square that the fireball leaves. In the third attack, square 0 throws the big slow one.
  void EventBoss2Attack(int n);
  void EventBoss2Attack3(int n);
  void EventBoss2AttackEnd();

  void EventBoss3Attack1() { Strike(); }
  /// Throws scythe `n`.
  void EventBoss3Attack(int n);
  void EventBoss3AttackBomb();
  void EventBoss3AttackBomb1End() { BurstBomb(0); }
  void EventBoss3AttackBomb2End() { BurstBomb(1); }
  void EventBoss3AttackBombEnd();

  /// From the head (0), the left hand (1) or the right hand (2).
  void EventBoss4Fireball(int n);
  void EventBoss4BezierFireball();
  void EventBoss4Attack1() { Strike(); }
  void EventBoss4Attack2() { Strike(); }
  void EventBoss4Attack3() { Strike(); }
  void EventBoss4Attack4() { Strike(); }
  void EventBoss4Attack3Effect() { SplitGround(*_boss4Attack3Effect); }
  void EventBoss4Attack4Effect() { SplitGround(*_boss4Attack4Effect); }

  void EventLastBossAttack1() { EventLastBossAttack5("On"); }
  void EventLastBossAttack2() { Strike(); }
  void EventLastBossAttack3();
  void EventLastBossAttack4PreMotion();
  void EventLastBossAttack4();
  /// The ground splits if the text contains "On".
  void EventLastBossAttack5(std::string_view groundEffect);
  void EventLastBossAttack6(std::string_view groundEffect) { EventLastBossAttack5(groundEffect); }
  void EventLastBossAttack7();
  void EventLastBossAttack7Effect();
  void EventLastBossAttack7EffectEnd();
  void EventLastBossLazerOff();

  // ---- Bormos's shield (EnemyBossDefences.cpp)

  void EventBoss2ShieldStart();
  void EventBoss2ShieldHit();
  void EventBoss2ShieldCrash();

  /// From the summon to the end of the entrance.
  bool _notReady = true;
  /// Murmur has faded, and shots pass through him.
  bool _isMiss = false;
  /// Bormos's shield is up, and the counter waves that it can still take.
  bool _isSecret = false;
  int _secretHP = 0;
  int _boss3GhostsCount = kGhostCount;
  /// What IsIgnore last found.
  mutable bool _isIgnore = false;
  /// Pluton's guard burns while this is above 0.
  int _hellFireHp = 0;
  int _hellFireHPMax = 0;
  /// Of the body that is shown: it carries the bar, and the camera closes in on it.
  Node* _bossHead = nullptr;
  Vec2 _barFromHead{0, 0};

  // ---- Set by the scene. Effects that are plain nodes play while they are shown.

  std::vector<Node*> _bossHeads;
  /// By body: from the head to the middle of the hit-point bar, clear of the crown in every clip.
  std::vector<Vec2> _barsFromHead;
  Animator* _gaurdAnim = nullptr;
  ParticleSystem* _weaknessEffect = nullptr;

  EnemyHP* _boss2ShieldHPSlider = nullptr;
  Image* _boss2ShieldHPImg = nullptr;
  Animator* _boss2AttackAnim = nullptr;
  Animator* _boss2MagicSquareAnim = nullptr;
  Animator* _boss2ShieldAnim = nullptr;
  std::vector<Node*> _boss2MagicSquare;

  Node* _boss3Portal = nullptr;
  Animator* _boss3PortalAnim = nullptr;
  /// The parent of the ghosts.
  Node* _boss3Ghost = nullptr;
  std::vector<Node*> _boss3Ghosts;
  std::vector<ParticleSystem*> _boss3GhostsDeadEffect;
  EnemyHP* _boss3GhostHPSlider = nullptr;
  Image* _boss3GhostHPImg = nullptr;
  Node* _boss3Bomb = nullptr;
  Animator* _boss3BombAnim = nullptr;
  std::vector<Node*> _boss3Bombs;
  ParticleSystem* _bombDamageEffect = nullptr;
  Node* _boss3AuraEffect = nullptr;
  Node* _boss3DeadEffect = nullptr;
  /// His scythes fly at its depth.
  Node* _boss3Root = nullptr;
  /// He is seen only inside it. Its x scale moves its right edge.
  Node* _boss3Mask = nullptr;

  /// Where hits on the hell-fire show, and its orbs set out.
  Node* _hellFireTrans = nullptr;
  Node* _hellFire = nullptr;
  Node* _hellFireOff = nullptr;
  EnemyHP* _hellFireHPSlider = nullptr;
  Image* _hellFireHPImg = nullptr;
  ParticleSystem* _boss4Attack3Effect = nullptr;
  ParticleSystem* _boss4Attack4Effect = nullptr;
  Node* _boss4GroundEffect = nullptr;
  Node* _boss4GroundLight = nullptr;
  ParticleSystem* _boss4LeftHandsStartEffect = nullptr;
  ParticleSystem* _boss4RightHandsStartEffect = nullptr;
  ParticleSystem* _boss4DeadEffect = nullptr;
  Node* _bossLeftHand = nullptr;
  Node* _bossRightHand = nullptr;

  Node* _bosslazerLong = nullptr;
  Node* _bosslazerShort = nullptr;
  Animator* _batAttack = nullptr;
  Node* _lastBossAppearEffect = nullptr;
  ParticleSystem* _lastBossDeadEffect = nullptr;

  /// The last boss's name on the field, where the tables call him by another.
  static constexpr std::string_view kLastBossName = "MON_LASTBOSS";

 private:
  /// Lethe-la-tos is a shadow while his ghosts stand.
  static constexpr Color kShadowTint = Color::Bytes(75, 83, 105);

  /// 0 Normal, 1 Hard, 2 Expert, 3 Hell.
  static int Tier();
  Vec2 Head() const { return _bossHead->WorldPosition(); }
  bool IsNamed(std::string_view part) const { return node().name.find(part) != std::string::npos; }
  bool IsBodyShown(BodyIndex body) const { return _monsters[body]->IsActive(); }
  void LeaveField() override { node().SetActive(false); }
  void TakeBody(int index);
  void HideBodies();
  void CountKill();
  Routine DisplayHpBar();

  bool CanBeHit() const override { return !_notReady && EnemyUnit::CanBeHit(); }
  Color RestingTint() const override { return IsIgnore() ? kShadowTint : kWhite; }
  void BlockShot();
  /// Takes hit points; false if that was the death.
  bool SurviveHit(int damage, bool isCritical, bool showLabel);
  Routine DamagedEffect();

  // The defences.
  void ResetDefences();
  void RaiseShield();
  void WearShield();
  Routine RecoverySecret();
  void RaiseGhosts();
  void BanishGhost();
  Routine GhostRecovery(int n);
  void PrepareHellFire();
  bool IsHellFireBurning() const { return _hellFireHp > 0; }
  void HitHellFire(int damage, bool isCritical);
  void HideHellFire();
  Routine HellFireUpdate();
  Routine HellFireRevive();
  void ShowWeakness(Vec2 at);

  void Strike(float mult = 1);
  bool CanThrow() const;
  void OpenMagicSquare(std::string_view state);
  void BurstBomb(int index);
  void SplitGround(ParticleSystem& effect);
  /// Squares, bombs, beams and bats, whose clip may be cut before it puts them away.
  void PutAwayAttacks();

  void SlamHand(ParticleSystem& effect);
  void ShowAuras(bool shown);
  Routine DeadAlpha();
  Routine BossDisappear();
  Routine GainPendantParts();
  Routine LastBossAppearEffectStart();
  Routine CreateLastBoss();
  Routine WaitAndShow();

  std::vector<ParticleSystem*> _boss4AuraEffect;
  Routine _hellFireRutine;
};

}  // namespace vorne
