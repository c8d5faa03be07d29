#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vorne {

class ParticleSystem;

/// Runs the particle systems on and below its node in real time, through slow motion and pauses.
class ParticleAnimation : public Component {
  void OnCreate() override;
  void OnShow() override;
  void OnUpdate() override;

  std::vector<ParticleSystem*> particle;
  double lastTime = 0;
};

}  // namespace vorne
