#pragma once

#include "engine/core/Node.h"

namespace vorne {

/// Shakes the camera in the way that suits the run's state. A shake set in a state that has none
/// waits for play to return. Times are game seconds left, amounts are radii in units.
class CameraShake : public Component {
 public:
  Node* camTransform = nullptr;
  float shake = 0;
  float shakeAmount = 0.7f;
  float bossShake = 0;
  float bossShakeAmount = 0.7f;
  float decreaseFactor = 1;
  Vec2 bossZoominOriginalPos{0, 0};
  /// The gunner's death is shaking the close-up.
  bool deadZoomInShake = false;
  /// The result screen is up: the camera stays on the wide view.
  bool _gameOver = false;

 private:
  void OnShow() override;
  void OnUpdate() override;
  void ShakeAround(Vec2 centre);
  void ShakeForBoss();

  Vec2 originalPos{0, 0};
  float originSize = 0;
  bool _isBossShakeEnd = true;
};

}  // namespace vorne
