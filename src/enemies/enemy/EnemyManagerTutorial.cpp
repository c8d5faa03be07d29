#include "enemies/enemy/CBaseEmemy.h"
#include "enemies/enemy/EnemyManager.h"

namespace vorne {

void EnemyManager::TutorialPreAttack() { Command(&CBaseEmemy::TutorialPreAttack); }
void EnemyManager::TutorialAutoPreAttack() { Command(&CBaseEmemy::TutorialAutoPreAttack); }
void EnemyManager::TutorialAutoPreAttackForCounter() {
  Command(&CBaseEmemy::TutorialAutoPreAttackForCounter);
}
void EnemyManager::TutorialAttack() { Command(&CBaseEmemy::TutorialAttack); }
void EnemyManager::TutorialSeqAdd() { Command(&CBaseEmemy::TutorialSeqAdd); }

/// A command that is still waiting gives way, so that a newcomer does not get a whole backlog at once.
void EnemyManager::Command(EnemyCommand command) {
  _tutorialCommand.Stop();
  _tutorialCommand = StartRoutine(CommandFrontEnemy(command));
}

Routine EnemyManager::CommandFrontEnemy(EnemyCommand command) {
  while (_enemyLive.empty() || !_enemyLive.front()->_live || _enemyLive.front()->_isMoving) {
    co_await EndOfFrame{};
  }
  std::invoke(command, _enemyLive.front());
}

}  // namespace vorne
