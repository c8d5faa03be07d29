#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace vorne {

/// A bar over an enemy or a boss.
class EnemyHP : public Component {
 public:
  /// From 0 to 1.
  float _amount() const { return _hp->scale.x; }
  void _amount(float value) { _hp->scale = {Clamp01(value), 1}; }

  /// The fill, pivoted on its left edge.
  Node* _hp = nullptr;
};

/// A pool of loose bars. The enemies do without it, as each body carries its own.
class EnemyHPController : public Component {
 public:
  /// Throws if the pool is empty.
  EnemyHP* GetDeadHP();
  void DeleteHP(EnemyHP* deleteObject);

  std::vector<EnemyHP*> _deadHP;
  std::vector<EnemyHP*> _liveHP;
};

}  // namespace vorne
