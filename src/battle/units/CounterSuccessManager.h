#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vorne {

class ParticleSystem;

/// The lamps over the gunner's head, one for each just guard in a row.
class CounterSuccessManager : public Component {
 public:
  /// So many just guards in a row make a super guard.
  static constexpr int kSuperGuardChain = 3;

  void CountChanged(int count);

  // Set by the scene: the lamps, and the burst of each.
  std::vector<ParticleSystem*> _counterSuccessCount;
  std::vector<ParticleSystem*> _counterActive;

 private:
  /// Which lamps are lit.
  std::vector<bool> _enable;
};

}  // namespace vorne
