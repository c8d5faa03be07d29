/*
 * Moves the camera as the run's state asks, with a plain shake for the fight and another for a
 * boss's entrance. OnShow() must run while the camera is at rest, since the view it notes is the
 * one that later shakes swing about and return to.
 */
#include "battle/flow/CameraShake.h"

#include <utility>

#include "battle/flow/GameManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace vorne {
namespace {

/// The middle of the death's shake.
constexpr Vec2 zoominOriginalPos{-2.6f, -0.5f};

}  // namespace

void CameraShake::OnShow() {
  _gameOver = false;
  originalPos = camTransform->position;
  originSize = Camera::Main()->orthographicSize;
}

void CameraShake::OnUpdate() {
  using enum E::GAMESTATE;
  const E::GAMESTATE state = Game()._gameState();
  if (state == READY || state == PLAY) {
    ShakeAround(originalPos);
  } else if (state == TIMEOUT && deadZoomInShake) {
    ShakeAround(zoominOriginalPos);
  } else if (state == BOSS_APPEAR) {
    ShakeForBoss();
  } else if (state == BOSS_DEAD) {
    camTransform->position = Game().GetBossHead();
  } else if (_gameOver) {
    camTransform->position = originalPos;
    Camera::Main()->orthographicSize = originSize;
  }
}

void CameraShake::ShakeAround(Vec2 centre) {
  camTransform->position = centre;
  if (shake > 0) camTransform->position += CosmeticRandom().InsideUnitSphere() * shakeAmount;
  // A shake of 0.5 with a decreaseFactor of 2 lasts 0.25 seconds; the update after that rests on
  // the centre.
  shake = std::max(0.0f, shake - Time::Delta() * decreaseFactor);
}

/// Leaves the camera alone between shakes: the entrance's close-up has it then.
void CameraShake::ShakeForBoss() {
  shake = 0;
  if (bossShake > 0) {
    camTransform->position = originalPos + CosmeticRandom().InsideUnitSphere() * bossShakeAmount;
    bossShake -= Time::Delta() * decreaseFactor;
    // The flag gives the next update one move back to originalPos; after that the camera is left
    // alone.
    if (bossShake <= 0) _isBossShakeEnd = true;
  } else if (std::exchange(_isBossShakeEnd, false)) {
    bossShake = 0;
    camTransform->position = originalPos;
  }
}

}  // namespace vorne
