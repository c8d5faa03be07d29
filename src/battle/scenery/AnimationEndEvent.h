#pragma once

#include "engine/core/Node.h"

namespace vorne {

/// Lets a clip end its own node. Add it after the node's animator.
class AnimationEndEvent : public Component {
 public:
  void AnimationEndDestroy() { node().Destroy(); }
  void AnimationEndActiveFalse() { node().SetActive(false); }

 private:
  void OnAttach() override;
};

}  // namespace vorne
