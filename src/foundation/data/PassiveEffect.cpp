/*
 * Adds a passive skill's amount to the total that its kind feeds, as a fraction or as a whole
 * count.
 */
#include "foundation/data/PassiveEffect.h"

#include <algorithm>

namespace vorne {

void PassiveEffect::Add(E::PASSIVETYPE kind, float amount) {
  constexpr float kLargestCount = 1e6f;
  // A float beyond the range of int has no defined conversion, so the amount is limited first. The
  // cast then drops the fraction: 2.9 counts as 2.
  const int count = static_cast<int>(std::clamp(amount, -kLargestCount, kLargestCount));
  switch (kind) {
    using enum E::PASSIVETYPE;
    case DAMAGE: _totalDmgUp += amount; break;
    case DEFENCE: _totalDefUp += amount; break;
    case CIRICALRATE: _critUp += amount; break;
    case JUSTGUARD: _jguardTimeIncrease += amount; break;
    case COUNTERDAMAGE:
    case CPDOWN: _caDmgUp += amount; break;
    case RELOAD: _reloadHitDecrease += count; break;
    case SPEEDAFTERJUST: _spdUpAfterJguard += amount; break;
    case FASTSKILLMOTION: _fastSkillMotion += amount; break;
    case SKILLDMGUP: _totalSkillDmgUp += amount; break;
    case SHIELD: _shieldUp += count; break;
    case SPEED: _speedUp += amount; break;
  }
}

}  // namespace vorne
