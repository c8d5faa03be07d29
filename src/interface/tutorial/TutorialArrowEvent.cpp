/*
 * Lets the animated hand of the firing lesson work the real attack button: its clip events press
 * and release it through the UI manager.
 */
#include "interface/tutorial/TutorialArrowEvent.h"

#include "engine/animation/Animator.h"
#include "interface/hud/UIManager.h"
#include "interface/tutorial/TutorialStep.h"

namespace vorne {

void TutorialArrowEvent::OnCreate() {
  node().Get<Animator>()->Listen({
      {"TutorialArrowHoldOn", [this](const ClipEvent&) { TutorialArrowHoldOn(); }},
      {"TutorialArrowHoldOff", [this](const ClipEvent&) { TutorialArrowHoldOff(); }},
  });
}

void TutorialArrowEvent::TutorialArrowHoldOn() {
  // Outside the firing lesson the clip's events are ignored, so the animation does not fire then.
  if (_uiMgr->_tutorialSeq == TutorialStep::kFire) _uiMgr->OnAttackBtnOn();
}

void TutorialArrowEvent::TutorialArrowHoldOff() {
  if (_uiMgr->_tutorialSeq == TutorialStep::kFire) _uiMgr->OnAttackBtnOff();
}

}  // namespace vorne
