#pragma once

#include "engine/core/Node.h"

namespace vorne {

class CBaseEmemy;

/// Passes the clip events of the animator on its node to an enemy.
class EnemyAnimationEvent : public Component {
 public:
  explicit EnemyAnimationEvent(CBaseEmemy& enemy) : _baseEnemy(&enemy) {}

 private:
  void OnAttach() override;

  CBaseEmemy* _baseEnemy;
};

}  // namespace vorne
