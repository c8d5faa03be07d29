#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vorne {

class Image;

/// The flash around the screen's edges when the gunner is hurt.
class DamagedScreenEffect : public Component {
 public:
  /// Does nothing while the last flash is still fading.
  void Damaged();

  std::vector<Image*> _damagedEffect;
};

}  // namespace vorne
