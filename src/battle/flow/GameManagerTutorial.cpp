/*
 * Paces the lessons with routines: a line is shown, time is left to read it, and then the enemy or
 * the HUD is set going. The guard lessons share StrikeDuring, which repeats wind-up and blow for
 * as long as the HUD's tutorial step stays the same. Counts and flags are kept here, while the
 * current step is read from the UIManager.
 */
#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "enemies/enemy/EnemyManager.h"
#include "interface/hud/UIManager.h"
#include "interface/tutorial/TutorialStep.h"

// The tutorial's opening, and the cues on which its enemy strikes. The prompts are the UIManager's.
namespace vorne {
namespace {

constexpr float kGreetingSeconds = 2;
/// Between a line and what it announces.
constexpr float kReadingSeconds = 1;
/// Ends just as the timing ring closes.
constexpr float kWindUpSeconds = 0.84f;
constexpr float kRestInGuardLesson = 0.5f;
constexpr float kRestInJustGuardLesson = 2;

}  // namespace

void GameManager::BeforeTutorial() {
  ShowTutorialDialogue("TEXT_TUTO_TALK_START1", false);
  StartRoutine(StartTutorial());
}

Routine GameManager::StartTutorial() {
  co_await Seconds{kGreetingSeconds};
  // The enemy is summoned after the greeting and before the first lesson's line.
  _enemyManager->SummonStart();
  co_await TutorialSeq0();
}

Routine GameManager::TutorialSeq0() {
  ShowTutorialDialogue("TEXT_TUTO_TALK_FIRE1", false);
  co_await Seconds{kReadingSeconds};
  _uiMgr->TutorialStart();
}

void GameManager::PlayTutorialSeq1() { StartRoutine(TutorialSeq1()); }

Routine GameManager::TutorialSeq1() {
  ShowTutorialDialogue("TEXT_TUTO_TALK_GUARD1", false);
  co_await Seconds{kReadingSeconds};
  TutorialEnemyPreAttack();
}

void GameManager::TutorialSkillGo() {
  // Lets go of a held attack, so that it does not carry over from the lesson before. The shield
  // and counter cues do the same.
  _testPlayer->_isAttackBtnHold = false;
  _uiMgr->StartRoutine(_uiMgr->TSkillOn());
}

void GameManager::TutorialShieldGo() {
  _testPlayer->_isAttackBtnHold = false;
  _uiMgr->TutorialSheildEventOn();
}

void GameManager::TutorialCounterGo() {
  _testPlayer->_isAttackBtnHold = false;
  // Once the first counter has been set off, its prompt is not shown again.
  if (!_isFirst) _uiMgr->TutorialCounterGo();
}

void GameManager::TutorialEnemyAttack() {
  _enemyManager->TutorialAttack();
  // The first blow has already landed by now; the routine supplies those that follow.
  StartRoutine(TutorialEnemyAIForGuardHold());
}

/// The first just guard is a gift: the blow waits for the press, and counts whatever its timing.
void GameManager::TutorialEnemyAttackForCounter() {
  // Happens once, as _isFirst stays set afterwards, and not while _isGuardBlock holds.
  if (_isFirst || _isGuardBlock) return;
  _isFirst = true;
  _uiMgr->TutorialCounterGoOff();
  // Set before the attack, so that the blow already finds it.
  _bTutorialMustCounter = true;
  _enemyManager->TutorialAttack();
  StartRoutine(TutorialEnemyAIForCounter());
}

Routine GameManager::TutorialEnemyAIForGuardHold() {
  // With a rest of 0.5 and a wind-up of 0.84 seconds, blows fall about 1.34 seconds apart. The
  // just guard lesson rests for 2, which makes about 2.84.
  return StrikeDuring(TutorialStep::kHoldGuard, &GameManager::TutorialEnemyAutoPreAttack, kRestInGuardLesson);
}

Routine GameManager::TutorialEnemyAIForCounter() {
  return StrikeDuring(TutorialStep::kJustGuard, &GameManager::TutorialAutoPreAttackForCounter,
                      kRestInJustGuardLesson);
}

// The step is checked before each wind-up and not again before the blow, so a lesson that ends
// during a wind-up still gets that last blow.
Routine GameManager::StrikeDuring(int step, void (GameManager::*windUp)(), float rest) {
  co_await Seconds{rest};
  while (AtTutorialStep(step)) {
    (this->*windUp)();
    co_await Seconds{kWindUpSeconds};
    _enemyManager->TutorialAttack();
    co_await Seconds{rest};
  }
}

void GameManager::TutroialGuardReset() {
  // The count changes before the HUD is told, here and in TutorialGuardCountUp.
  _nTutorialGuardCount = 0;
  _uiMgr->AddTutorialGuardCount();
}

void GameManager::TutorialGuardCountUp() {
  ++_nTutorialGuardCount;
  _uiMgr->AddTutorialGuardCount();
  // Below the needed number nothing more happens; on reaching it, the guard lesson is switched off
  // and the counter display comes up.
  if (_nTutorialGuardCount < TutorialStep::kRepetitions) return;
  SetTutorialOff(TutorialStep::kHoldGuard);
  _uiMgr->DisplayTutorialCounterCount();
}

void GameManager::TutorialCounterTiming(bool flag) {
  if (InTutorial()) _uiMgr->TutorialCounterTiming(flag);
}

Routine GameManager::SeqAdd() {
  co_await Seconds{1};
  TutorialSeqAdd();
}

// The step lives in the UIManager, so there is no second copy here to keep in line.
int GameManager::GetTutorialSeq() const { return _uiMgr->_tutorialSeq; }
bool GameManager::GetTutorialShieldBtn() const { return _uiMgr->IsArrowShown(TutorialArrow::Guard); }
bool GameManager::IsButtonBlocked(int button) const { return _uiMgr->IsButtonBlocked(button); }
int GameManager::TutorialBulletCount() const { return _testPlayer->SkillShotReloadCalc(); }

void GameManager::ShowTutorialDialogue(const std::string& key, bool isNotice) {
  _uiMgr->ShowTutorialDialogue(key, isNotice);
}
void GameManager::SetTutorialOff(int order) { _uiMgr->SetTutorialOff(order); }
void GameManager::AddTutorialCounterCount() { _uiMgr->AddTutorialCounterCount(); }
void GameManager::RefreshTutorialSkillBulletCount(int count) {
  _uiMgr->RefreshTutorialSkillBulletCount(count);
}

void GameManager::TutorialEnemyPreAttack() { _enemyManager->TutorialPreAttack(); }
void GameManager::TutorialEnemyAutoPreAttack() { _enemyManager->TutorialAutoPreAttack(); }
void GameManager::TutorialAutoPreAttackForCounter() { _enemyManager->TutorialAutoPreAttackForCounter(); }
void GameManager::TutorialSeqAdd() { _enemyManager->TutorialSeqAdd(); }

}  // namespace vorne
