/*
 * Launches a projectile at a fixed point and deals its damage on arrival. The target and any kind
 * flags must be in place before Gogo, which picks the sound and starts the move, whose end
 * callback starts Attack. Where several flags are set, the first one tested decides.
 */
#include "enemies/projectiles/FireballAttack.h"

#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "foundation/data/DataManager.h"
#include "foundation/services/UtilFuncs.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {

FireballAttack& FireballAttack::Make(const Template& recipe, Vec2 at, float attack) {
  FireballAttack& made = *Game().node().Instantiate(recipe, at).Get<FireballAttack>();
  made._attack = attack;
  return made;
}

// Null means a silent launch.
const char* FireballAttack::LaunchSound() const {
  if (_isBat || _isBigEnergyBeam || _isEnergyBeam) return nullptr;
  if (_isDarkball) return "SFX_fireball_fire";
  if (_isDeathScythe) return nullptr;
  if (_isWindKnife) return "SFX_windball";
  return _isMeteo ? "SFX_meteor_drop" : "SFX_fireball_fire";
}

void FireballAttack::Gogo(float time) {
  // Read once, so the projectile does not follow a target that moves later. From x 5 to x -3 with
  // a factor of 0.2, it flies for 1.6 seconds.
  _endPos = _endObject->WorldPosition();
  if (const char* sound = LaunchSound()) PlaySFX(sound);

  // From beyond its target it strikes at once.
  const float seconds = (node().WorldPosition().x - _endPos.x) * time;
  const auto move = _isMeteo ? UtilFuncs::GameObjectMoveToLocal : UtilFuncs::GameObjectMoveTo;
  StartRoutine(move(&node(), _endPos, seconds, [this] { StartRoutine(Attack()); }));
}

Routine FireballAttack::Attack() {
  UnitPlayer& player = *Game()._testPlayer;
  const auto blowUp = [&player](void (UnitPlayer::*effect)()) {
    PlaySFX("SFX_fireball_blowup");
    (player.*effect)();
  };

  float damage = _attack;
  if (_isBat) {
    player.BatHitEffect();
  } else if (_isBigEnergyBeam) {
    // Only the big beam scales the damage; the other kinds pass _attack on as it is.
    damage *= Data()._gameSettings._energybeamDmgMult;
  } else if (_isDarkball) {
    blowUp(&UnitPlayer::PlayerDarkballDamged);
  } else if (_isDeathScythe) {
    blowUp(&UnitPlayer::PlayerDeathScytheDamaged);
  } else if (_isWindKnife) {
    blowUp(&UnitPlayer::PlayerWindKnifeDamaged);
  } else if (_isMeteo) {
    player.MeteoDamaged();
  } else {
    blowUp(&UnitPlayer::FireballDamaged);
  }
  player.Damaged(damage);

  co_await NextFrame{};
  node().Destroy();
}

}  // namespace vorne
