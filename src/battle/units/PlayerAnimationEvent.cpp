/*
 * Turns named clip events into calls on the gunner. OnCreate registers one handler per name with
 * the Animator on the same node. Most go straight to UnitPlayer, three pass through methods here
 * that first add a sound or an achievement, and one goes to the game instead.
 */
#include "battle/units/PlayerAnimationEvent.h"

#include "battle/flow/GameManager.h"
#include "battle/units/UnitPlayer.h"
#include "engine/animation/Animator.h"
#include "foundation/sound/SoundManager.h"
#include "progression/achievement/AchievemantManager.h"

namespace vorne {

void PlayerAnimationEvent::OnCreate() {
  // The handlers read _player when an event fires, not now, so it may be set after OnCreate but
  // must be there before the first event.
  const auto toPlayer = [this](void (UnitPlayer::*event)()) {
    return [this, event](const ClipEvent&) { std::invoke(event, _player); };
  };
  // The names must match those in the clips. UnitPlayer::AddClipEvents writes EventCanChangeState
  // and EventChangeState there in the same spelling.
  node().Get<Animator>()->Listen({
      {"EventAttackActive", [this](const ClipEvent& event) { EventAttackActive(event.text); }},
      {"EventUnitSpecialAttackActive", [this](const ClipEvent&) { EventUnitSpecialAttackActive(); }},
      {"EventSwapToSkillWeapon", [this](const ClipEvent&) { EventSwapToSkillWeapon(); }},
      {"EventSwapToNormalWeapon", toPlayer(&UnitPlayer::EventSwapToNormalWeapon)},
      {"EventCanChangeState", toPlayer(&UnitPlayer::EventCanChangeState)},
      {"EventChangeState", toPlayer(&UnitPlayer::EventChangeState)},
      {"EventDeadEffect", toPlayer(&UnitPlayer::DeadEffect)},
      {"EventTimeOutDeadAnimFinish", toPlayer(&UnitPlayer::EventTimeOutDeadAnimFinish)},
      {"EventPlayerJumping", toPlayer(&UnitPlayer::EventPlayerJumping)},
      {"EventPlayerLanding", toPlayer(&UnitPlayer::EventPlayerLanding)},
      {"EventPlayerLandingEffect", toPlayer(&UnitPlayer::EventShowLandingEffect)},
      {"EventSkipGunEffet", toPlayer(&UnitPlayer::EventSkipGunEffet)},
      {"EventSkipActionEnd", [](const ClipEvent&) { Game().SkipActionEndFlag(); }},
  });
}

void PlayerAnimationEvent::EventAttackActive(std::string_view arm) {
  PlaySFX("SFX_GunShot1");
  _player->EventAttackActive(arm);
}

// Counted when the clip fires the event, so a skill shot cut short before it earns nothing.
void PlayerAnimationEvent::EventUnitSpecialAttackActive() {
  AchievemantManager::Instance()->CheckArchievemant(E::ACHIEVEMANT::SKILLSHOT, 1);
  PlaySFX("SFX_SkillShotFire");
  _player->EventUnitSpecialAttackActive();
}

void PlayerAnimationEvent::EventSwapToSkillWeapon() {
  PlaySFX("SFX_SkillShotDraw");
  _player->EventSwapToSkillWeapon();
}

}  // namespace vorne
