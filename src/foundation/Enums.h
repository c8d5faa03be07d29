#pragma once

#include <type_traits>

/// The game's enumerations. Many double as positions in tables and save sheets: never reorder them.
namespace vorne::E {

enum class GAMESTATE {
  MENU,
  READY,
  TUTORIAL,
  PLAY,
  PAUSED,
  OVER,
  SKIP,
  BOSS_APPEAR,
  BOSS_DEAD,
  JUMP,
  TIMEOUT,
  MAX_GAMESTATE
};

enum class UNITSTATE {
  IDLE,
  ATTACK,
  ATTACK_2,
  ATTACK_3,
  GUARD,
  COUNT_ATTACK,
  DAMAGED,
  DEAD,
  TIME_OUT_DEAD,
  SATTACK_1,
  SATTACK_2,
  SATTACK_3,
  PREATTACK,
  PREATTACK2,
  PREATTACK3,
  STUN,
  ATTACK_4,
  ATTACK_5,
  CRITICAL_1,
  CRITICAL_2,
  JUMPUP,
  JUMPDOWN,
  SKIPACTION,
  ATTACK_6,
  ATTACK_7,
  MAX_EPLAYERSTATE
};

enum class DIRECTION { RIGHT, LEFT, MAX_EDIRECTION };

/// The kinds up to ADVIEW have a saved counter; CREDIT and SUPERGUARD count only for daily goals;
/// KILLCOUNTE is the last boss.
enum class ACHIEVEMANT {
  PLAYCOUNT,
  KILLCOUNTTOTAL,
  GOLDEARN,
  UPGRADECOUNT,
  GUNUNLOCK,
  SKILLSHOT,
  GUARD,
  JUSTGUARD,
  KILLCOUNTA,
  KILLCOUNTB,
  KILLCOUNTC,
  KILLCOUNTD,
  ADVIEW,
  CREDIT,
  SUPERGUARD,
  MAX_ACHIVEMANT,
  KILLCOUNTE
};

/// The tabs of the achievements popup.
enum class ACHIEVETYPE { NORMAL, DAILY };

enum class REWARDTYPE { GOLD, GUN, COSTUME, COIN, MAX_REWARDTYPE };

/// How a gun is had. STARTER and GIFT guns are owned from the start.
enum class UNLOCKTYPE { GOLD, STARTER, ACHIEVEMENT, GIFT, FREE };

/// How a costume is had. STARTER and GIFT costumes are owned from the start.
enum class COSTUMETYPE { FREE, COIN, STARTER, GIFT };

enum class PASSIVETYPE {
  DAMAGE,
  DEFENCE,
  CIRICALRATE,
  JUSTGUARD,
  COUNTERDAMAGE,
  RELOAD,
  SPEEDAFTERJUST,
  FASTSKILLMOTION,
  CPDOWN,
  SKILLDMGUP,
  SHIELD,
  SPEED
};

enum class STATSTYPE { ATK, SPD, DEF, MAX_STATSTYPE };

/// A pip in a stat's row: a plain level, or one that unlocks a passive skill.
enum class UPGRADETYPE { NORMAL, SKILL };

enum class SHOP { STATS, GUN, COSTUME, MAX_SHOP };

/// The occasions on which the gunner speaks.
enum class TT_TYPE { BATTLE_START, BATTLE, BATTLE_DIE, BATTLE_SKILLSHOT, TITLE };

// Empty: sounds go by their names.
enum class SFX {};
enum class BGM {};

/// An enumerator as a position in a list.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int Index(Enum value) { return static_cast<int>(value); }

}  // namespace vorne::E
