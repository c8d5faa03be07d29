/*
 * Holds running totals that start at zero; each skill passed to Add raises the one total that its
 * type selects, so the order of adding skills hardly matters.
 */
#pragma once

#include "foundation/data/Records.h"

namespace vorne {

/// The amounts of passive skills, summed by kind.
struct PassiveEffect {
  void Add(const PassiveData& skill) { Add(skill._type, skill._amount); }
  void Add(E::PASSIVETYPE kind, float amount);

  float _speedUp = 0;
  float _critUp = 0;
  float _caDmgUp = 0;
  float _totalDmgUp = 0;
  float _fastSkillMotion = 0;
  float _spdUpAfterJguard = 0;
  // Counts lose their fraction skill by skill, before the sum: two skills of 1.5 add 2, not 3.
  int _reloadHitDecrease = 0;
  float _jguardTimeIncrease = 0;
  float _totalDefUp = 0;
  float _totalSkillDmgUp = 0;
  int _shieldUp = 0;
};

}  // namespace vorne
