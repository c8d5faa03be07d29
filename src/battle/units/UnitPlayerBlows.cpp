#include <utility>

#include "battle/flow/GameManager.h"
#include "battle/units/CounterSkillManager.h"
#include "battle/units/CounterSuccessManager.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/Numbers.h"
#include "interface/tutorial/TutorialStep.h"
#include "progression/achievement/AchievemantManager.h"

// What becomes of a blow: absorbed, guarded, countered, caught by a shield, or taken.
namespace vorne {
namespace {

constexpr std::string_view kSkillShotState = "Player_SAttack 1";
/// The tutorial's just-guard window is this much longer.
constexpr float kTutorialGrace = 0.05f;
/// Steps do not add up to round numbers exactly; a blow on the window's last step is inside it.
constexpr double kTimeSlack = 1e-5;
constexpr float kSlowMotionScale = 0.2f;
constexpr float kSlowMotionSeconds = 0.3f;

}  // namespace

void UnitPlayer::Damaged(float damage) {
  if (Game()._gameState() == E::GAMESTATE::JUMP || !_isLive) return;
  Game().TutorialCounterTiming(false);

  // The animator follows a change of state only later in the step, so its word alone is not enough.
  if (_state == E::UNITSTATE::SATTACK_1 && _animator->StateName() == kSkillShotState) _isNoDamageMode = true;
  if (_isNoDamageMode) return AbsorbBlow();

  EventSwapToNormalWeapon();
  if (_isGuardMode) {
    GuardBlow(damage);
  } else if (!_unbeatable) {
    UnguardedBlow(damage);
  }
}

void UnitPlayer::AbsorbBlow() {
  if (std::exchange(_skillshotdelaying, true)) return;
  StartRoutine(SkillshotDelay());
  EmitGuardSparks();
}

Routine UnitPlayer::SkillshotDelay() {
  co_await StopForImpact();
  _skillshotdelaying = false;
}

Routine UnitPlayer::StopForImpact() {
  HitStop(_animator, _justGuardStopMotionTime);
  _emTest->JustGuardDelay();
  co_await Seconds{_justGuardStopMotionTime};
}

void UnitPlayer::GuardBlow(float damage) {
  const bool just = !_isActivedCounterAttack && (IsJustInTime() || Game()._bTutorialMustCounter);
  if (just) Game()._bTutorialMustCounter = false;

  if (Game().AtTutorialStep(TutorialStep::kHoldGuard)) {
    // That lesson is about holding on, so good timing earns nothing yet.
    Game().TutorialGuardCountUp();
  } else if (just) {
    return JustGuard();
  } else if (Game().AtTutorialStep(TutorialStep::kJustGuard)) {
    Game().ShowTutorialDialogue("TEXT_TUTO_JUSTGUARD_FAIL_FAST", true);
  }
  PlainGuard(damage);
}

bool UnitPlayer::IsJustInTime() const {
  const float window = JustGuardTimeCalc() + (Game().InTutorial() ? kTutorialGrace : 0);
  return Time::SinceSceneLoad() <= _guardTime + window + kTimeSlack;
}

void UnitPlayer::PlainGuard(float damage) {
  _animator->SetBool(kGuardBool, true);
  _animator->Play(kGuard);
  // That may have cut the hit reaction short, and with it the event that would end it.
  _isDamaged = false;

  FillGauge(DefenceCalc(damage) * _guardDmgRate);
  PlayGuardBubble();
  PlaySFX("SFX_GuardSuccess1");
  EmitGuardSparks();
}

void UnitPlayer::JustGuard() {
  if (Game().InTutorial()) Game().AddTutorialCounterCount();
  _isActivedCounterAttack = true;
  CounterSuccessCount(_counterSuccessCount + 1);
  Game().CounterEffect();
  StartRoutine(JustGuardDelay());
  _jguardEffect->Play();
  _jguardHalo->Play();
  PlaySFX("SFX_JustGuard");
}

Routine UnitPlayer::JustGuardDelay() {
  co_await StopForImpact();

  CounterSkillManager& counter = *_csMgr[_csPoolOrder++ % _csMgr.size()];
  if (_counterSuccessCount >= CounterSuccessManager::kSuperGuardChain) {
    AchievemantManager::Instance()->CheckDailyAchieve(E::ACHIEVEMANT::SUPERGUARD, 1);
    counter.SkillActive(CounterSkillManager::kSuperWave);
    CounterSuccessCount(0);
  } else {
    counter.SkillActive(CounterSkillManager::kNormalWave);
  }
  Counter();
}

void UnitPlayer::Counter() {
  AchievemantManager::Instance()->CheckArchievemant(E::ACHIEVEMANT::JUSTGUARD, 1);
  _canChangeState = true;
  // The guard may have ended during the hit-stop, and the next press must have its own chance.
  if (_isGuardMode) _isActivedCounterAttack = true;
  PlayerStateChange(E::UNITSTATE::COUNT_ATTACK);
  _isCounterAttack = true;
  _isDamaged = false;

  _spdUpBuff = true;
  _justGuardBuff.Stop();
  _justGuardBuff = StartRoutine(JustGuardBuff());
  PlaySFX("SFX_GuardSuccess1");
}

Routine UnitPlayer::JustGuardBuff() {
  _spdUpBuffEffect->SetActive(true);
  co_await Seconds{JDBuffTimeCalc()};
  _spdUpBuff = false;
  _spdUpBuffEffect->SetActive(false);
}

void UnitPlayer::CounterSuccessCount(int count) {
  _counterSuccessCount = count;
  _counterSuccessMgr->CountChanged(count);
}

void UnitPlayer::UnguardedBlow(float damage) {
  if (Game().AtTutorialStep(TutorialStep::kHoldGuard)) RestartGuardLesson();
  if (Game().AtTutorialStep(TutorialStep::kJustGuard)) {
    Game().ShowTutorialDialogue("TEXT_TUTO_JUSTGUARD_FAIL_SLOW", true);
  }

  if (_adsShieldCount > 0) {
    BreakShield();
  } else if (!_isDamaged) {
    TakeHit(damage);
  }
}

void UnitPlayer::TakeHit(float damage) {
  CounterSuccessCount(0);
  _unbeatable = true;
  Game().SetTimeScale(kSlowMotionScale);
  StartRoutine(UnbeatableTime());
  StartRoutine(SetTimeScaleNormal());
  StartRoutine(DamagedEffect());
  Game().DamagedScreenEffect();

  _isDamaged = true;
  PlayerStateChange(E::UNITSTATE::DAMAGED);
  FillGauge(DefenceCalc(damage));
  PlaySFX("SFX_PlayerHit");
  PlaySFX("SFX_PlayerHit_Voice");
}

void UnitPlayer::FillGauge(float points) {
  Game().DisplayDmg(SaturateToInt(points), /*playerDamage=*/true, node().WorldPosition(), false);
  Game().DecreasePlayerHeart(points);
}

Routine UnitPlayer::UnbeatableTime() {
  co_await Seconds{_unbeatableTime};
  _unbeatable = false;
  PlayerSetOriginalColor();
}

Routine UnitPlayer::SetTimeScaleNormal() {
  Game().CameraShake();
  for (const Stopwatch watch;;) {
    co_await EndOfFrame{};
    // A boss's death has a slow motion of its own, which this one must not cut short.
    const E::GAMESTATE state = Game()._gameState();
    if (state == E::GAMESTATE::PAUSED || state == E::GAMESTATE::BOSS_DEAD) continue;
    // Resuming from a pause puts an end to it as well.
    if (Time::Scale() < 1)
      Game().SetTimeScale(Lerp(kSlowMotionScale, 1.0f, watch.Fraction(kSlowMotionSeconds)));
    if (Time::Scale() >= 1) co_return;
  }
}

}  // namespace vorne
