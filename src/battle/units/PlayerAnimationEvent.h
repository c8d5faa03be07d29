#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace vorne {

class UnitPlayer;

/// Sits beside the gunner's animator and passes the events of his clips on to him.
class PlayerAnimationEvent : public Component {
 public:
  UnitPlayer* _player = nullptr;

 private:
  void OnCreate() override;
  void EventAttackActive(std::string_view arm);
  void EventUnitSpecialAttackActive();
  void EventSwapToSkillWeapon();
};

}  // namespace vorne
