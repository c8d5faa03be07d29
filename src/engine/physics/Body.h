#pragma once

#include <optional>

#include "engine/core/Node.h"

namespace vorne {

/// Lets its node fall, and bounce on a floor if it has one. Hiding the node brings it to rest.
class Body : public Component {
 public:
  /// The time over which a push acts.
  static constexpr float kFixedStep = 0.02f;
  static constexpr Vec2 kGravity{0, -9.81f};

  Vec2 velocity{0, 0};
  /// Off while something else moves the node.
  bool simulated = true;
  /// In the parent's space.
  std::optional<float> floor;

  /// A push on a body of mass 1.
  void AddForce(Vec2 force) { velocity += force * kFixedStep; }

 private:
  void OnPhysics() override;
  void OnHide() override { velocity = {0, 0}; }
};

}  // namespace vorne
