/*
 * Shows the tutorial's prompts and answers the attack button's press and release. A canvas's
 * sorting layer doubles as state: Raise writes it, and IsButtonBlocked and OnAttackBtnOn read it
 * back, so moving a canvas also changes how a press is treated. Praise runs through the active
 * flag of _tutorialOKEffect: TutorialOKEffect sets it, TutorialWait clears it after three seconds,
 * and a lesson waits on IsTutorialOkEnd before it goes on.
 */
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/text/LocalText.h"
#include "interface/hud/UIManager.h"

// What the tutorial's lessons are put together from: speech, blockers, raised buttons and praise.
namespace vorne {
namespace {

constexpr float kPraiseSeconds = 3;

bool IsRaised(const Canvas& canvas) { return canvas.sortingLayer() == Layer::TopUI; }
void Raise(Canvas& canvas, bool raised) { canvas.sortingLayer(raised ? Layer::TopUI : Layer::UI); }

}  // namespace

void UIManager::ShowTutorialDialogue(const std::string& key, bool isNotice) {
  _tutorialDialogueObject->SetActive(true);
  _tutorialDialogue->text(LocalText(key));
  _tutorialDialogueAnim->Play(isNotice ? "Notice" : "Start");
}

void UIManager::ShowCount(std::string_view key, int count) {
  // The second is the first one's shadow.
  for (Label* text : {_tutorialText[0], _tutorialText[1]}) text->text(LocalText(key, count));
}

void UIManager::ShowArrow(TutorialArrow arrow, bool shown) {
  _tutorialArrow[E::Index(arrow)]->SetActive(shown);
}

bool UIManager::IsArrowShown(TutorialArrow arrow) const {
  return _tutorialArrow[E::Index(arrow)]->IsActive();
}

// _tutorialBG is shared by the spotlit buttons, so the last call decides whether it shows.
void UIManager::Spotlight(Canvas& button, bool lit) {
  _tutorialBG->SetActive(lit);
  Raise(button, lit);
}

/// A lowered blocker lies under its button.
void UIManager::TutorialBtnBlockOn(int value) {
  // `value` is a set of flags: a blocker whose flag is set is raised, and the others are lowered
  // by the same call.
  Raise(*_tutorialAttackBtnBlock, value & ETUTOBLOCK_ATTACK);
  Raise(*_tutorialShieldBtnBlock, value & ETUTOBLOCK_SHIELD);
  Raise(*_tutorialSkillBtnBlock, value & ETUTOBLOCK_SKILL);
}

void UIManager::TutorialBtnBlockDisable() {
  for (const Canvas* blocker : {_tutorialAttackBtnBlock, _tutorialShieldBtnBlock, _tutorialSkillBtnBlock}) {
    blocker->node().SetActive(false);
  }
  AllowOnly(ETUTOBLOCK_SKILL);
}

bool UIManager::IsButtonBlocked(int button) const {
  // Compared for equality, so pass a single flag; a value that is neither attack nor shield is
  // answered for the skill button.
  const Canvas* blocker = button == ETUTOBLOCK_ATTACK   ? _tutorialAttackBtnBlock
                          : button == ETUTOBLOCK_SHIELD ? _tutorialShieldBtnBlock
                                                        : _tutorialSkillBtnBlock;
  return blocker->node().IsShown() && IsRaised(*blocker);
}

void UIManager::TutorialOKEffect() {
  _tutorialOKEffect->SetActive(true);
  ShowTutorialDialogue("TEXT_TUTO_TALK_GREAT", false);
  StartRoutine(TutorialWait());
}

Routine UIManager::TutorialWait() {
  TutorialBtnBlockOn(ETUTOBLOCK_ALL);
  co_await Seconds{kPraiseSeconds};
  _tutorialOKEffect->SetActive(false);
}

Routine UIManager::IsTutorialOkEnd() {
  // Waits one frame at least, even if no praise is showing.
  do {
    co_await EndOfFrame{};
  } while (_tutorialOKEffect->IsActive());
}

void UIManager::OnAttackBtnOn() {
  // While the canvas is raised, a press gets the tutorial's effects and leaves isAttack alone.
  if (IsRaised(*_attackBtnCanvas)) {
    _attackEffectTutorial->Play();
    _attackBtnCircleTutorial->SetActive(true);
  } else if (!std::exchange(isAttack, true)) {
    // exchange hands back the old value, so repeated calls during one hold emit once, until
    // OnAttackBtnOff clears the flag.
    _attackBtnEffect->Emit(1);
    _attackBtnEffect1->Emit(3);
    _attackBtnCircle->SetActive(true);
  }
}

void UIManager::OnAttackBtnOff() {
  isAttack = false;
  _attackBtnCircle->SetActive(false);
  _attackBtnCircleTutorial->SetActive(false);
}

}  // namespace vorne
