#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace vorne {

class ParticleSystem;

struct ParticleEmssionInfo {
  ParticleSystem* _particle = nullptr;
  /// How often to emit at once. 0 or less is a stream, for the system's duration.
  int burst = 1;
  /// Moves the system to the point first.
  bool _root = true;
};

/// A hit effect made of several particle systems.
class ParticlePlayEmit : public Component {
 public:
  /// `pos` becomes the systems' local position.
  void PlayEmit(Vec2 pos);

  std::vector<ParticleEmssionInfo> _particles;

 private:
  Routine Stream(ParticleEmssionInfo entry, Vec2 pos);
};

}  // namespace vorne
