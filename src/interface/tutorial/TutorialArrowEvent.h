#pragma once

#include "engine/core/Component.h"

namespace vorne {

class UIManager;

/// Sits beside the animator of the hand that shows how to fire, and presses the button along with it.
class TutorialArrowEvent : public Component {
 public:
  void TutorialArrowHoldOn();
  void TutorialArrowHoldOff();

  UIManager* _uiMgr = nullptr;

 private:
  void OnCreate() override;
};

}  // namespace vorne
