/*
 * Drives a unit's animator from its state and translates between states, trigger names and table
 * rows. PlayerStateChange refuses the dead, resets the old state's trigger, keeps the guard flag
 * in step and fires the new trigger. It does not weigh ranks itself; an override can do so with
 * CheckStateRank. The name lookups rest on kStateKeys, and the ranks come from the player's table.
 */
#include "battle/units/CBaseUnit.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "foundation/data/DataManager.h"

namespace vorne {
namespace {

using enum E::UNITSTATE;

// Indexed by the enum's value, so the order must match E::UNITSTATE.
constexpr std::array<std::string_view, E::Index(MAX_EPLAYERSTATE)> kStateKeys = {
    "Idle",       "Attack1",    "Attack2",  "Attack3",  "Guard",     "CounterAttack", "Damaged",
    "Dead",       "DeadCRPT",   "SAttack1", "SAttack2", "SAttack3",  "PreAttack",     "PreAttack2",
    "PreAttack3", "Stun",       "Attack4",  "Attack5",  "Critical1", "Critical2",     "JumpUp",
    "JumpDown",   "SkipAction", "Attack6",  "Attack7"};

bool IsState(int value) { return value >= 0 && value < std::ssize(kStateKeys); }

}  // namespace

bool CBaseUnit::PlayerStateChange(E::UNITSTATE state) {
  if (!_isLive) return false;
  if (state == GUARD && _isGuardMode) {
    // Already guarding: the clip is brought back if another is playing, but _state and
    // _canChangeState stay as they are.
    if (_animator->StateName() != kGuard) _animator->Play(kGuard);
    return true;
  }

  _animator->ResetTrigger(StateToKey(_state));
  // A counter is struck from within the guard, which lasts until the counter is left.
  if (_state == COUNT_ATTACK || (_state == GUARD && state != COUNT_ATTACK)) _isGuardMode = false;

  if (state == GUARD) {
    _isGuardMode = true;
    _animator->SetBool(kGuardBool, true);
  } else {
    _animator->SetTrigger(StateToKey(IDLE));
  }
  _animator->SetTrigger(StateToKey(state));

  // The new clip has to reach its own change point first.
  _canChangeState = false;
  _state = state;
  return true;
}

std::string_view CBaseUnit::StateToKey(E::UNITSTATE state) {
  return IsState(E::Index(state)) ? kStateKeys[E::Index(state)] : std::string_view();
}

E::UNITSTATE CBaseUnit::StringToState(std::string_view key) {
  if (key == "Attack") return ATTACK;
  // For an unknown name the search ends at 25, the table's length, which IntToState turns into
  // IDLE.
  return IntToState(static_cast<int>(std::ranges::find(kStateKeys, key) - kStateKeys.begin()));
}

E::UNITSTATE CBaseUnit::IntToState(int value) {
  return IsState(value) ? static_cast<E::UNITSTATE>(value) : IDLE;
}

const PlayerStateData& CBaseUnit::StateRow(std::string_view key) {
  const auto& rows = *DataManager::Instance()->_playerData._dicStateData;
  const auto row = rows.find(std::string(key));
  if (row == rows.end()) throw std::runtime_error("the player has no state \"" + std::string(key) + '"');
  return row->second;
}

int CBaseUnit::CheckStateRank(E::UNITSTATE fromState, E::UNITSTATE toState) {
  const int from = StateRow(StateToKey(fromState))._rank;
  const int to = StateRow(StateToKey(toState))._rank;
  // From rank 2 to rank 5 this is 1 - 0 = 1; the other way round, 0 - 1 = -1.
  return (to > from) - (to < from);
}

void CBaseUnit::HitStop(Animator* animator, float seconds) {
  if (!animator || !animator->node().IsShown()) return;
  animator->Freeze();
  // The wait belongs to the animator, so a unit that stops its own routines is not left frozen.
  animator->After(seconds, [animator] { animator->Thaw(); });
}

void CBaseUnit::UnitInit(int hp, E::DIRECTION direction) {
  _hp = static_cast<float>(hp);
  _direction = direction;
  if (direction == E::DIRECTION::RIGHT) node().scale.x = std::abs(node().scale.x);
}

}  // namespace vorne
