#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "foundation/Enums.h"

namespace vorne {

class Animator;
struct PlayerStateData;

class IBaseUnit {
 public:
  virtual void UnitIdle() = 0;
  virtual void UnitAttack() = 0;
  virtual void UnitDamaged() = 0;
  virtual void UnitGuard() = 0;
  virtual void UnitDead() = 0;
  virtual void UnitMustDead() = 0;

 protected:
  ~IBaseUnit() = default;
};

/// What every fighting figure has: an animator, a state that drives it, and the flags of guarding.
class CBaseUnit : public Component {
 public:
  /// Leaves the old state's trigger and fires the new one's. False, with nothing done, once the unit is dead.
  virtual bool PlayerStateChange(E::UNITSTATE state);

  /// The name of a state's trigger and of its row in the player's table; empty for what is no state.
  static std::string_view StateToKey(E::UNITSTATE state);
  /// Also takes "Attack" for the first attack. Any unknown name is IDLE.
  static E::UNITSTATE StringToState(std::string_view key);
  static E::UNITSTATE IntToState(int value);
  /// 1 when `toState` outranks `fromState` in the player's table, 0 when they are level, else -1.
  static int CheckStateRank(E::UNITSTATE fromState, E::UNITSTATE toState);

  /// Holds an animator (which may be null) still for a moment of game time. Stops may overlap: the
  /// animator's speed is never touched, and it moves again when the last is over or it is hidden.
  static void HitStop(Animator* animator, float seconds);

  void UnitInit(int hp, E::DIRECTION direction);
  // Plain requests, which a subclass may hide with reactions of its own.
  void UnitIdle() { PlayerStateChange(E::UNITSTATE::IDLE); }
  void UnitAttack() { PlayerStateChange(E::UNITSTATE::ATTACK); }
  void UnitDamaged() { PlayerStateChange(E::UNITSTATE::GUARD); }
  void UnitDead() { PlayerStateChange(E::UNITSTATE::DEAD); }

  Animator* _animator = nullptr;
  E::DIRECTION _direction = E::DIRECTION::RIGHT;
  E::UNITSTATE _state = E::UNITSTATE::IDLE;
  float _hp = 0;
  float _attack = 0;
  /// When the current guard began, in the scene's game time.
  double _guardTime = 0;
  /// Only the player ever clears it; enemies keep track of their own deaths.
  bool _isLive = true;
  /// The clip has passed the point after which any state may follow.
  bool _canChangeState = false;
  bool _isGuardMode = false;
  /// This hold of the guard has had its just guard.
  bool _isActivedCounterAttack = false;
  bool _isCounterAttack = false;
  /// In the reaction to a hit.
  bool _isDamaged = false;
  /// Firing the skill shot, which absorbs blows.
  bool _isNoDamageMode = false;

 protected:
  /// The animator's trigger and state for guarding, and the bool that keeps it there.
  static constexpr std::string_view kGuard = "Guard";
  static constexpr std::string_view kGuardBool = "Guard_Bool";

  CBaseUnit() = default;

  /// The row of the player's state table. Throws if there is none.
  static const PlayerStateData& StateRow(std::string_view key);
};

}  // namespace vorne
