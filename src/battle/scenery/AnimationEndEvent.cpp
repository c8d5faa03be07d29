/*
 * Registers two handlers with the node's Animator under the names that clips use to destroy or
 * hide that node.
 */
#include "battle/scenery/AnimationEndEvent.h"

#include "engine/animation/Animator.h"

namespace vorne {

void AnimationEndEvent::OnAttach() {
  node().Get<Animator>()->Listen({
      {"AnimationEndDestroy", [this](const ClipEvent&) { AnimationEndDestroy(); }},
      {"AnimationEndActiveFalse", [this](const ClipEvent&) { AnimationEndActiveFalse(); }},
  });
}

}  // namespace vorne
