/*
 * Prepares a unit for a summon and then plays its attack sequence. ShowBody must come before
 * TakeRecord, which resets the animator that ShowBody picks. RunSequence then walks the steps one
 * after another. A step ends either after a random time or when _aiWait is cleared, by FinishStep
 * or by a stun.
 */
#include "enemies/enemy/EnemyUnit.h"

#include "battle/flow/GameManager.h"
#include "enemies/enemy/EnemyHP.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/EnemyBodies.h"

namespace vorne {

void EnemyUnit::ChangeStateIfLive(E::UNITSTATE state) {
  if (_live) PlayerStateChange(state);
}

void EnemyUnit::HideBarsAndMarkers() {
  for (Node* bar : _hpbars) bar->SetActive(false);
  for (Node* marker : _stuns) {
    if (marker) marker->SetActive(false);
  }
}

void EnemyUnit::ShowBody(int index) {
  _monsters.at(index)->SetActive(true);
  _animator = _monsters[index]->GetBelow<Animator>();
  _hpbars.at(index)->SetActive(true);
  _hpSlider = _hpbars[index]->Get<EnemyHP>();
  _hpSlider->_amount(1);
}

void EnemyUnit::TakeRecord(const EnemyData& enemyData, float mult) {
  _aiSeqData = Data().GetEnemySeqData(enemyData._aiSeq);
  _live = true;
  _stun = false;
  _maxHP = _hp = enemyData._hp * mult;
  _attack = static_cast<float>(enemyData._attack);
  _direction = enemyData._direction;
  _minGold = enemyData._minGold;
  _maxGold = enemyData._maxGold;
  _killCP = enemyData._killCP;
  _state = E::UNITSTATE::IDLE;
  _aiState = 0;
  _aiWait = false;

  _animator->speed = 1;
  _animator->Rebind();
  if (_direction == E::DIRECTION::RIGHT) node().scale = {-1, 1};
}

Routine EnemyUnit::RunSequence() {
  while (_live) {
    if (Game()._gameState() == E::GAMESTATE::OVER) {
      LeaveField();
      co_return;
    }
    // A stun that cuts a clip still lets that step count as played, so the sequence goes on
    // afterwards with the next one.
    if (_stun) {
      co_await EndOfFrame{};
      continue;
    }
    if (_aiState >= std::ssize(_aiSeqData)) _aiState = 0;
    const Sequence& step = _aiSeqData.at(_aiState);
    if (step._seqSplit) _aiStateSplit = _aiState;
    const Routine playing = PlayStep(step);
    co_await playing;
    ++_aiState;
  }
}

// The step is taken by value, so the routine's copy outlives a change to _aiSeqData while it
// waits.
Routine EnemyUnit::PlayStep(Sequence step) {
  PlayerStateChange(StringToState(step._stateName));
  const bool timed = step._stateTime != 0;
  if (!WaitsForItsClip(step)) {
    // A time of 2 with a range of 0.5 waits between 1.5 and 2.5 seconds.
    co_await Seconds{
        Random().Float(step._stateTime - step._stateTime_range, step._stateTime + step._stateTime_range)};
    co_return;
  }

  // The new trigger has not been taken yet, so this is the length of the clip before.
  if (timed) _animator->speed = _animator->StateLength() / step._stateTime;
  _aiWait = true;
  while (_aiWait) co_await EndOfFrame{};
  if (timed) _animator->speed = 1;
}

void EnemyUnit::FinishStep() {
  _aiWait = false;
  // A stunned unit keeps its stun state, so a late clip end must not put it back to idle.
  if (!_stun) ChangeStateIfLive(E::UNITSTATE::IDLE);
}

}  // namespace vorne
