#include <utility>

#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "foundation/sound/SoundManager.h"
#include "interface/tutorial/TutorialStep.h"

// Raising and lowering the guard.
namespace vorne {
namespace {

/// However briefly the button is tapped. Tapping again meanwhile opens no new just-guard window.
constexpr double kShortestGuard = 0.5;

}  // namespace

void UnitPlayer::OnUnitGuard() {
  if (!TakesCommands()) return;
  if (Game().InTutorial()) {
    if (!TutorialAllowsGuard()) return;
    Game().SetTutorialOff(TutorialStep::kGuard);
    if (Game().GetTutorialSeq() == TutorialStep::kJustGuard) Game().TutorialEnemyAttackForCounter();
  }

  _isGuardReleaseWhileSkillShot = false;
  const bool wasHeld = std::exchange(_isShieldClick, true);
  if (_isNoDamageMode && (wasHeld || !_canChangeState)) {
    // The skill shot plays on, and its change point enters the guard properly.
    HoldGuardPose();
  } else if (!wasHeld) {
    _guardRelease.Stop();
    EventGuardOn();
  }
}

bool UnitPlayer::TutorialAllowsGuard() const {
  const bool taught = Game().GetTutorialShieldBtn() || Game().GetTutorialSeq() >= TutorialStep::kHoldGuard;
  return taught && !Game()._isGuardBlock;
}

void UnitPlayer::HoldGuardPose() {
  _isGuardMode = true;
  _animator->SetBool(kGuardBool, true);
}

void UnitPlayer::EventGuardOn() {
  if (_isDamaged) {
    _isGuardMode = true;
    return;
  }
  if (_isGuardMode) {
    // A guard that was raised in a hit reaction has no pose yet.
    HoldGuardPose();
  } else {
    _guardTime = Time::SinceSceneLoad();
  }
  PlayerStateChange(E::UNITSTATE::GUARD);
  _isNoDamageMode = false;
}

void UnitPlayer::OnUnitGuardRelease() {
  if (Game().GetTutorialSeq() == TutorialStep::kHoldGuard) RestartGuardLesson();
  if (_isNoDamageMode) {
    _isGuardReleaseWhileSkillShot = true;
  } else {
    _isShieldClick = false;
  }

  const double left = _guardTime + kShortestGuard - Time::SinceSceneLoad();
  _guardRelease.Stop();
  if (left <= 0 || _isCounterAttack) {
    EventGuardOff();
  } else {
    _guardRelease = StartRoutine(GuardRelease(static_cast<float>(left)));
  }
}

void UnitPlayer::RestartGuardLesson() {
  Game().TutroialGuardReset();
  Game().ShowTutorialDialogue("TEXT_TUTO_TALK_GUARD2", true);
}

Routine UnitPlayer::GuardRelease(float seconds) {
  co_await Seconds{seconds};
  EventGuardOff();
}

void UnitPlayer::EventGuardOff() {
  SoundManager::Instance()->StopGuardSound();
  _animator->ResetTrigger(kGuard);
  _animator->SetBool(kGuardBool, false);
  _isCounterAttack = _isGuardMode = _isActivedCounterAttack = false;
  // A skill shot keeps its rank, or it could be begun again for ever before its bullet is spent.
  if (!_isNoDamageMode) _state = E::UNITSTATE::IDLE;
}

}  // namespace vorne
