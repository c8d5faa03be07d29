/*
 * Leads the player through the lessons, with _tutorialSeq as the current step. SetTutorialOff
 * closes the first four steps and moves on by one, while AddTutorialCounterCount moves on to the
 * super guard itself after enough just guards. Between lessons, routines wait for the praise to
 * end and then show the next prompt. Since those waits let the step change, late prompts compare
 * _tutorialSeq again before they appear, which needs the step constants to rise in lesson order.
 * The last tap saves that the tutorial is done and puts the game into play.
 */
#include "battle/flow/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/text/LocalText.h"
#include "interface/hud/UIManager.h"
#include "interface/tutorial/TutorialStep.h"

// The tutorial's lessons, in order: what each shows, and what ends it.
namespace vorne {
namespace {

using namespace TutorialStep;
using enum TutorialArrow;

constexpr float kSkillPromptDelay = 1;
constexpr float kLineSeconds = 2;
/// Long enough for both lines about the just guard to be on their way.
constexpr float kFirstWindUpDelay = 3;
constexpr float kRingSeconds = 0.85f;
constexpr float kRingStartScale = 2;
constexpr float kClosingSeconds = 1.5f;
constexpr float kClosingMargin = 100;
// Places in `_tutorialText`, after the two counter texts.
constexpr int kSuperGuardText = 2;
constexpr int kContinueText = 3;

void ReleaseLook(const Node& button) { button.GetBelow<Button>()->Release(); }

bool ControlKeyWentDown() {
  const Input& input = World::Get().input();
  return input.WentDown(Key::Z) || input.WentDown(Key::D) || input.WentDown(Key::A);
}

}  // namespace

void UIManager::SetTutorialOff(int order) {
  // A step can be closed only while it is the current one, so a repeated or late report does not
  // advance the tutorial twice.
  if (order != _tutorialSeq) return;
  switch (order) {
    case kFire: TutorialAttackEventOff(); break;
    case kSkill:
      TutorialSkillEventOff();
      TutorialOKEffect();
      break;
    case kGuard:
      Game().TutorialEnemyAttack();
      TutorialSheildEventOff();
      break;
    case kHoldGuard:
      // The praise must be started before the routine, whose first act is to wait for it to end.
      TutorialOKEffect();
      StartRoutine(EnemyPreAttackForCounter());
      break;
    // Leaves before the increment below: the just guard and later steps are not closed from here.
    default: return;
  }
  ++_tutorialSeq;
}

// ---- Firing

void UIManager::TutorialStart() {
  _tutorialOKEffect->SetActive(false);
  TutorialAttackEventOn();
  _tutorialSeq = kFire;
}

void UIManager::TutorialAttackEventOn() {
  AllowOnly(ETUTOBLOCK_ATTACK);
  Spotlight(*_attackBtnCanvas, true);
  ShowArrow(Attack, true);
}

void UIManager::TutorialAttackEventOff() {
  // Only the backdrop goes. The attack canvas stays raised until TSkillOn, so presses keep taking
  // the tutorial branch of OnAttackBtnOn.
  _tutorialBG->SetActive(false);
  AllowOnly(ETUTOBLOCK_ATTACK);
  ReleaseLook(*_tutorialAttackBtn);
  ShowArrow(HitCounter, true);
  RefreshTutorialSkillBulletCount(0);
}

Routine UIManager::TutorailAttackGo() {
  co_await Seconds{kLineSeconds};
  TutorialAttackEventOn();
}

// ---- The skill shot

void UIManager::RefreshTutorialSkillBulletCount(int count) {
  // With 3 hits out of 10 this reads "HIT : 3/10".
  _tutorialSkillBulletCount->text(FormatText("HIT : {0}/{1}", count, Game().TutorialBulletCount()));
  _tutorialSkillBulletCountAnim->SetTrigger("ScoreUp");
}

Routine UIManager::TSkillOn() {
  ShowTutorialDialogue("TEXT_TUTO_TALK_SKILL1", false);
  ReleaseLook(*_tutorialAttackBtn);
  // Ends a hold that may still be going on, clearing isAttack and both circles before the blockers
  // go up.
  OnAttackBtnOff();
  Spotlight(*_attackBtnCanvas, false);
  TutorialBtnBlockOn(ETUTOBLOCK_ALL);
  co_await Seconds{kSkillPromptDelay};
  ShowArrow(Attack, false);
  // The step may have moved on during the one-second delay; the skill prompt would then be out of
  // date.
  if (_tutorialSeq <= kSkill) TutorialSkillEventOn();
}

void UIManager::TutorialSkillEventOn() {
  AllowOnly(ETUTOBLOCK_SKILL);
  // Takes the place of the hit count in the same label, so a later RefreshTutorialSkillBulletCount
  // would overwrite it.
  _tutorialSkillBulletCount->text("TAP!");
  Spotlight(*_skillBtnCanvas, true);
  Spotlight(*_skillBulletCanvas, true);
  ShowArrow(Skill, true);
}

void UIManager::TutorialSkillEventOff() {
  TutorialBtnBlockOn(ETUTOBLOCK_ALL);
  Spotlight(*_skillBtnCanvas, false);
  Spotlight(*_skillBulletCanvas, false);
  ShowArrow(HitCounter, false);
  ShowArrow(Skill, false);
  StartRoutine(TGuardCountOn());
}

// ---- Guarding

Routine UIManager::TGuardCountOn() {
  TutorialOKEffect();
  co_await IsTutorialOkEnd();
  // TutorialWait raises the blockers for the praise and does not lower them again, so the shield
  // is allowed here, once the praise is over.
  AllowOnly(ETUTOBLOCK_SHIELD);
  Game().PlayTutorialSeq1();
}

Routine UIManager::TutorailShieldGo() {
  co_await Seconds{kLineSeconds};
  TutorialSheildEventOn();
}

void UIManager::TutorialSheildEventOn() {
  // TutorailShieldGo arrives here two seconds late, by which time the player may already have
  // guarded.
  if (_tutorialSeq > kGuard) return;
  AllowOnly(ETUTOBLOCK_SHIELD);
  Spotlight(*_shieldBtnCanvas, true);
  ShowArrow(Guard, true);
}

void UIManager::TutorialSheildEventOff() {
  Spotlight(*_shieldBtnCanvas, false);
  // Starts the display at kRepetitions; AddTutorialGuardCount then replaces it with the game's own
  // count during the hold-guard step.
  ShowCount("TEXT_TUTO_TALK_GUARD3", kRepetitions);
  ShowArrow(GuardCounter, true);
}

void UIManager::AddTutorialGuardCount() {
  if (_tutorialSeq == kHoldGuard) ShowCount("TEXT_TUTO_TALK_GUARD3", Game()._nTutorialGuardCount);
}

// ---- The just guard

void UIManager::DisplayTutorialCounterCount() {
  ShowArrow(Guard, false);
  StartRoutine(TCounterCountOn());
}

Routine UIManager::TCounterCountOn() {
  TutorialOKEffect();
  co_await IsTutorialOkEnd();
  // Stays set until TutorialTapNowActive has closed its ring.
  Game()._isGuardBlock = true;
  AllowOnly(ETUTOBLOCK_SHIELD);
  ShowTutorialDialogue("TEXT_TUTO_TALK_JUSTGUARD1", false);
  co_await Seconds{kLineSeconds};
  ShowTutorialDialogue("TEXT_TUTO_TALK_JUSTGUARD2", false);
  ShowCount("TEXT_TUTO_JUSTGUARD", _tutorialCounterCount);
}

Routine UIManager::EnemyPreAttackForCounter() {
  co_await IsTutorialOkEnd();
  // TCounterCountOn puts two seconds between its lines after the praise, so three seconds leave
  // about one for the second line before the wind-up.
  co_await Seconds{kFirstWindUpDelay};
  Game().TutorialAutoPreAttackForCounter();
}

void UIManager::TutorialCounterGo() {
  if (_tutorialSeq > kJustGuard) return;
  AllowOnly(ETUTOBLOCK_SHIELD);
  Spotlight(*_shieldBtnCanvas, true);
}

void UIManager::TutorialCounterGoOff() {
  Spotlight(*_shieldBtnCanvas, false);
  ShowArrow(Guard, false);
}

void UIManager::TutorialCounterTiming(bool flag) {
  // Ignored, for either flag, until the hold-guard step has been closed.
  if (_tutorialSeq <= kHoldGuard) return;
  if (flag) {
    StartRoutine(TutorialTapNowActive());
    return;
  }
  ShowArrow(GuardNow, false);
  _tutorialShieldTiming->node().SetActive(false);
  _tutorialShiledTimingJust->node().SetActive(false);
}

Routine UIManager::TutorialTapNowActive() {
  Node& ring = _tutorialShieldTiming->node();
  ring.SetActive(true);
  // The stopwatch is made once, before the first pass, so `t` measures the time since the ring
  // appeared.
  for (const Stopwatch watch;;) {
    // Praise cuts the ring short: the guard block stays as it was and no "now" prompt appears.
    if (_tutorialOKEffect->IsActive()) {
      ring.SetActive(false);
      co_return;
    }
    const float t = watch.Fraction(kRingSeconds);
    // The ring shrinks from double to normal size while it fades in: at 0.425 seconds `t` is 0.5,
    // the scale 1.5 and the alpha 0.5.
    ring.scale = Vec2(Lerp(kRingStartScale, 1.0f, t));
    _tutorialShieldTiming->color = kWhite.WithAlpha(t);
    // Tested after drawing, so the ring reaches its final size and full alpha before the prompt is
    // shown.
    if (t >= 1) break;
    co_await EndOfFrame{};
  }
  Game()._isGuardBlock = false;
  ShowArrow(GuardNow, true);
  _tutorialShiledTimingJust->node().SetActive(true);
}

void UIManager::AddTutorialCounterCount() {
  if (_tutorialSeq != kJustGuard) return;
  ShowTutorialDialogue("TEXT_TUTO_TALK_GREAT", false);
  // Counts first and then shows, so the label includes the guard just made.
  ShowCount("TEXT_TUTO_JUSTGUARD", ++_tutorialCounterCount);
  if (_tutorialCounterCount < kRepetitions) return;

  ShowArrow(GuardCounter, false);
  ShowArrow(GuardNow, false);
  // Set before the routine starts. From here on further just guards are not counted, and
  // TutorialCounterGo no longer lights the shield.
  _tutorialSeq = kSuperGuard;
  StartRoutine(ShowSuperCounterExplain());
}

// ---- The super guard, and the end

Routine UIManager::ShowSuperCounterExplain() {
  TutorialBtnBlockDisable();
  TutorialOKEffect();
  co_await IsTutorialOkEnd();
  // Clears the ring and the "now" prompt that the last guard may have left. The step is past the
  // hold guard, so the call is not ignored.
  TutorialCounterTiming(false);
  _tutorialText[kSuperGuardText]->text(LocalText("TEXT_TUTO_SUPERGUARD", _tutorialCounterCount));
  _tutorialText[kContinueText]->text(LocalText("TEXT_TUTO_TAPTOCONTINUE", _tutorialCounterCount));
  ShowArrow(Explanation, true);
  Game().SetTimeScale(0);

  // Whoever has come this far by keyboard need not reach for the mouse.
  while (IsArrowShown(Explanation)) {
    // Waits before reading the keys, so the press that was made in the frame the explanation
    // appeared does not dismiss it. The loop also ends when a tap hides the arrow.
    co_await NextFrame{};
    if (ControlKeyWentDown() && !Game()._testPaused) EventTutorialSuperCounterExplain();
  }
}

void UIManager::EventTutorialSuperCounterExplain() {
  // The arrow serves as the lock. It is hidden below, so a tap and a key together run the ending
  // once.
  if (!IsArrowShown(Explanation)) return;
  _tutorialDialogueObject->SetActive(false);
  ShowArrow(Explanation, false);
  ShowArrow(Closing, true);
  _tutorialEndText->text(LocalText("TEXT_TUTO_END"));
  Platform::Get().Prefs().SetInt("Tutorial", 1);
  Game()._gameState(E::GAMESTATE::PLAY);
  StartRoutine(TSeqAdd());
  StartRoutine(DisableTutorialEndText());
}

Routine UIManager::TSeqAdd() {
  co_await IsTutorialOkEnd();
  Game().TutorialSeqAdd();
}

Routine UIManager::DisableTutorialEndText() {
  co_await EndOfFrame{};
  // The width is read at the end of the frame in which the text was set, not straight after
  // setting it. A label 400 wide gives an image 500 wide.
  _tutorialEndTextImg->size.x = _tutorialEndText->node().size.x + kClosingMargin;
  co_await Seconds{kClosingSeconds};
  ShowArrow(Closing, false);
}

}  // namespace vorne
