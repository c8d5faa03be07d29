#include <utility>

#include "battle/flow/GameManager.h"
#include "enemies/enemy/CBaseEmemy.h"

// The tutorial's enemy has no sequence: it winds up and strikes on command.
namespace vorne {
namespace {

// From a wind-up's start to the prompt that answers it.
constexpr float kGuardPromptDelay = 1;
constexpr float kJustGuardPromptDelay = 0.7f;

}  // namespace

void CBaseEmemy::TutorialPreAttack() { StartRoutine(TutorialAttackSeq()); }

Routine CBaseEmemy::TutorialAttackSeq() {
  TutorialAutoPreAttack();
  co_await Seconds{kGuardPromptDelay};
  Game().TutorialShieldGo();
}

void CBaseEmemy::TutorialAutoPreAttack() { PlayerStateChange(E::UNITSTATE::PREATTACK); }

void CBaseEmemy::TutorialAutoPreAttackForCounter() {
  if (!PlayerStateChange(E::UNITSTATE::PREATTACK)) return;
  if (!std::exchange(_isFirstCounter, true)) StartRoutine(TutorialCounterNotice());
  Game().TutorialCounterTiming(true);
}

Routine CBaseEmemy::TutorialCounterNotice() {
  co_await Seconds{kJustGuardPromptDelay};
  Game().TutorialCounterGo();
}

void CBaseEmemy::TutorialAttack() { PlayerStateChange(E::UNITSTATE::ATTACK); }

void CBaseEmemy::TutorialSeqAdd() { StartRoutine(AddSeq()); }

}  // namespace vorne
