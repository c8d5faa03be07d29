/*
 * Lends the bar at the front of the dead list and puts returned ones at its back, so the longest
 * idle goes out first.
 */
#include "enemies/enemy/EnemyHP.h"

namespace vorne {

EnemyHP* EnemyHPController::GetDeadHP() {
  _liveHP.push_back(_deadHP.at(0));
  _deadHP.erase(_deadHP.begin());
  return _liveHP.back();
}

void EnemyHPController::DeleteHP(EnemyHP* deleteObject) {
  constexpr Vec2 kOffTheField{10, 0};
  deleteObject->node().SetWorldPosition(kOffTheField);
  _deadHP.push_back(deleteObject);
  std::erase(_liveHP, deleteObject);
}

}  // namespace vorne
