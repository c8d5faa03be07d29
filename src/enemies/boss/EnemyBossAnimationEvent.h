#pragma once

#include "engine/core/Node.h"

namespace vorne {

class EnemyBoss;

/// Passes the clip events of the animator on its node to the boss. The bodies have one each, and so do the
/// name card, the pendant and the statue.
class EnemyBossAnimationEvent : public Component {
 public:
  explicit EnemyBossAnimationEvent(EnemyBoss& boss) : _bossEnemy(&boss) {}

 private:
  void OnAttach() override;

  EnemyBoss* _bossEnemy;
};

}  // namespace vorne
