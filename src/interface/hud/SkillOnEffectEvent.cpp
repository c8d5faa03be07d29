/*
 * When the effect's clip fires its event, reports the bullet's index to the UIManager and hides
 * the effect's node.
 */
#include "interface/hud/SkillOnEffectEvent.h"

#include "engine/animation/Animator.h"
#include "interface/hud/UIManager.h"

namespace vorne {

void SkillOnEffectEvent::OnCreate() {
  node().Get<Animator>()->Listen({{"EventSkillOn", [this](const ClipEvent&) { EventSkillOn(); }}});
}

void SkillOnEffectEvent::EventSkillOn() {
  // The node's name must begin with a number, or std::stoi throws.
  _UIMgr->EventSKillOn(std::stoi(node().name));
  node().SetActive(false);
}

}  // namespace vorne
