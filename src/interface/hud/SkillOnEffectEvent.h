#pragma once

#include "engine/core/Component.h"

namespace vorne {

class UIManager;

/// Sits beside the animator of a skill bullet's load effect, whose node is named after the bullet's index.
class SkillOnEffectEvent : public Component {
 public:
  /// The bullet has arrived: its icon takes the effect's place.
  void EventSkillOn();

  UIManager* _UIMgr = nullptr;

 private:
  void OnCreate() override;
};

}  // namespace vorne
