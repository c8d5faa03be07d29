#include <utility>

#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/utility/Numbers.h"
#include "interface/tutorial/TutorialStep.h"

// Shots, the skill shot and the gauge that loads it.
namespace vorne {
namespace {

using enum E::UNITSTATE;

constexpr std::array kPlainShots{ATTACK, ATTACK_2, ATTACK_3, ATTACK_4, ATTACK_5};
constexpr int kPercent = 100;
/// With this many reloads stored, the HUD's ring stays full and does not begin again.
constexpr int kReloadsWhenFull = 4;

}  // namespace

void UnitPlayer::OnUnitAttack() {
  if (!TakesCommands() || _isDamaged || !CanPlayerStateChange(ATTACK)) return;
  if (Game().InTutorial()) {
    const int step = Game().GetTutorialSeq();
    if (step < TutorialStep::kFire || step > TutorialStep::kGuard) return;
  }

  const int pose = Random().Int(0, kPercent);
  E::UNITSTATE shot = kPlainShots[pose / (kPercent / kPlainShots.size())];
  if (CriticalRateCalc() * kPercent > static_cast<float>(Random().Int(0, kPercent))) {
    _isCritical = true;
    shot = Random().Int(0, kPercent) < kPercent / 2 ? CRITICAL_1 : CRITICAL_2;
  }
  const float overdue = TimePastChangePoint();
  if (PlayerStateChange(shot)) _animator->CatchUp(overdue);
}

/// A change point falls between two steps. Held fire gives the part of a step that it has lost to the next
/// shot, or else every rate of fire would round down to a whole number of steps.
float UnitPlayer::TimePastChangePoint() const {
  if (!IsShot(_state)) return 0;
  const float past = _animator->StateTime() - ChangePoint(StateToKey(_state), _animator->StateLength());
  return past > 0 && past < Time::Delta() * _animator->speed ? past : 0;
}

void UnitPlayer::EventAttackActive(std::string_view arm) {
  if (Game().InTutorial()) Game().SetTutorialOff(TutorialStep::kFire);
  if (arm == "left") FlashMuzzle("_l_", _isCritical ? *_leftCriGunEffect : *_leftGunEffect);
  if (arm == "right") FlashMuzzle("_r_", _isCritical ? *_rightCriGunEffect : *_rightGunEffect);

  const bool critical = _isCritical;
  if (_emTest->PlayerAttackToEnemy(SaturateToInt(AttackDmg()), critical)) Skillgauge(_skillgauge + 1);
}

void UnitPlayer::OnSkillAttack() {
  if (_skillBulletCount > 0) UnitSpecialAttack();
}

void UnitPlayer::UnitSpecialAttack() {
  if (!TakesCommands()) return;
  if (_isDamaged && !_isNoDamageMode) {
    // The skill shot is the one way out of a hit reaction.
    _animator->Rebind();
    _canChangeState = true;
    _isDamaged = false;
  }
  if (PlayerStateChange(SATTACK_1)) _isNoDamageMode = true;
}

void UnitPlayer::EventUnitSpecialAttackActive() {
  if (Game().InTutorial()) Game().SetTutorialOff(TutorialStep::kSkill);
  if (_skillBulletCount <= 0) return;

  _skillGunEffect->node().Restart();
  Skillgauge(std::max(0, _skillgauge - SkillShotReloadCalc()));
  _emTest->PlayerSkillAttackToEnemy(SaturateToInt(SkillAttackCalc()), _currentPlayerStat._skillShotStunTime);
  Game().RemarkOnSkillShot();
}

void UnitPlayer::PlayerSkill() { _emTest->PlayerSkillTest(); }

void UnitPlayer::Skillgauge(int hits) {
  const bool inTutorial = Game().InTutorial();
  if (inTutorial) Game().RefreshTutorialSkillBulletCount(hits);

  const int reload = SkillShotReloadCalc();
  const int magazine = _currentPlayerStat._maxSkillShotBullet;
  _skillgauge = std::min(hits, reload * (magazine + 1));
  _skillBulletCount = std::min(_skillgauge / reload, magazine);
  if (inTutorial && _skillBulletCount == 1 && !std::exchange(_tutorialSkillCheck, true)) {
    Game().TutorialSkillGo();
  }
  const bool full = _skillgauge / reload == kReloadsWhenFull;
  Game().DisplaySkillGauge(_skillBulletCount, full ? reload : _skillgauge % reload);
}

}  // namespace vorne
