/*
 * Builds the player's combat figures in two stages. TakeLoadout copies the base stats, the three
 * levels, the passive bonuses and the gun's damage into members, and the const calculations then
 * combine those members afresh on every call. TakeLoadout therefore has to run before any of them.
 */
#include <utility>

#include "battle/units/UnitPlayer.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"

// The numbers that the gunner's levels, gun and passive skills come to.
namespace vorne {
namespace {

using enum E::STATSTYPE;

// Linear in the level: an _increaseAmount of 2 at level 3 adds 6, and level 0 adds nothing. The
// table needs an entry at the index of each stat asked for here.
float LevelBonus(E::STATSTYPE stat, int level) {
  return Data()._upgradeData.at(E::Index(stat))._data._increaseAmount * static_cast<float>(level);
}

}  // namespace

void UnitPlayer::TakeLoadout() {
  _currentPlayerStat = Data()._playerData.Clone();
  _atkLv = _currentPlayerStat._testatklv;
  _spdLv = _currentPlayerStat._testspdlv;
  _defLv = _currentPlayerStat._testdeflv;
  _passiveEffect = PassiveManager::Instance()->GetPassiveData();
  _weaponAtk = PassiveManager::Instance()->_weaponDamage;

  const GameSettings& settings = Data()._gameSettings;
  _unbeatableTime = settings._playerHitInvincibleTime;
  _guardDmgRate = settings._playerGuardDmgRate;
  _justGuardStopMotionTime = settings._justGuardStopMotionTime;
}

float UnitPlayer::AttackCalc() const {
  const float own = _currentPlayerStat._attack + LevelBonus(ATK, _atkLv);
  return _adsBuff * ((_weaponAtk + own) * (1 + _passiveEffect._totalDmgUp));
}

float UnitPlayer::CriticalAttackCalc() const { return AttackCalc() * _currentPlayerStat._critDmgMult; }

float UnitPlayer::CriticalRateCalc() const { return _currentPlayerStat._critRate + _passiveEffect._critUp; }

// Reading the critical flag also clears it, so one flag pays for one hit. Call this once per hit:
// a second call returns the plain damage.
float UnitPlayer::AttackDmg() {
  return std::exchange(_isCritical, false) ? CriticalAttackCalc() : AttackCalc();
}

// The counter multiplier is an extra share on top of 1, unlike _critDmgMult, which multiplies
// outright: 0.5 with _caDmgUp 0.25 gives 1.75 times the attack.
float UnitPlayer::CounterAttackCalc() const {
  return AttackCalc() * (_currentPlayerStat._counterAttackDmgMult + 1 + _passiveEffect._caDmgUp);
}

float UnitPlayer::SuperCounterAttackMult() const { return _currentPlayerStat._superCcounterAttackDmgMult; }

float UnitPlayer::AttackSpeedPerSecCalc() const {
  return (_currentPlayerStat._attackRate + LevelBonus(SPD, _spdLv)) * (1 + _passiveEffect._speedUp);
}

float UnitPlayer::SkillAttackSpeedCalc() const { return 1 / (1 + _passiveEffect._fastSkillMotion); }

float UnitPlayer::AttackSpeedAfterJustGuardCalc() const {
  return AttackSpeedPerSecCalc() / (1 + _passiveEffect._spdUpAfterJguard);
}

float UnitPlayer::JDBuffTimeCalc() const { return _passiveEffect._spdUpAfterJguard; }

float UnitPlayer::JustGuardTimeCalc() const {
  return _currentPlayerStat._justGuardTime + _passiveEffect._jguardTimeIncrease;
}

float UnitPlayer::DefenceCalc(float damage) const {
  const float own = _currentPlayerStat._defence + LevelBonus(DEF, _defLv);
  const float percent = own * (1 + _passiveEffect._totalDefUp + (_adsBuff - 1));
  // Above 100 percent the product turns negative; the floor of 0 keeps a hit from healing.
  return std::max(0.0f, damage * (1 - percent * 0.01f));
}

float UnitPlayer::SkillAttackCalc() const {
  return AttackCalc() * _currentPlayerStat._skillShotDmgMult * (1 + _passiveEffect._totalSkillDmgUp);
}

int UnitPlayer::SkillShotReloadCalc() const {
  // The gauge is divided by it, whatever a downloaded table says.
  return std::max(1, _currentPlayerStat._skillShotReloadCount - _passiveEffect._reloadHitDecrease);
}

}  // namespace vorne
