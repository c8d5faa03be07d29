/*
 * Moves the battle camera. Shakes are numbers left on the shake manager, while close-ups are
 * routines that glide between two views, each a centre and a size. MoveCamera holds the one
 * close-up that is running. The boss routines also own what goes with the view, such as slow
 * motion, fog, backdrop and HUD, so each zoom in relies on its zoom out, or on AbandonBossCloseUp,
 * to put things back.
 */
#include "battle/flow/CameraShake.h"
#include "battle/flow/GameManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace vorne {
namespace {

constexpr Vec2 kWideCentre{0, 0};
constexpr Vec2 kPlayerCentre{-3.1f, -0.5f};
constexpr float kCloseSize = 1.5f;
// A larger orthographic size shows more, so the last boss is framed less tightly than the others.
constexpr float kLastBossSize = 2.2f;
constexpr float kPlayerZoomSeconds = 0.7f;

constexpr float kSlowMotion = 0.2f;
constexpr float kDeathHoldSeconds = 0.4f;

/// An entrance looks to the left of the boss, where his name card goes.
Vec2 BossCentre(Vec2 head, bool isAppear) { return isAppear ? head - Vec2(1, 0) : head; }
float BossZoomSeconds(bool isAppear) { return isAppear ? 0.15f : 0.01f; }

}  // namespace

// ---- Shakes

void GameManager::Shake(float seconds, float amount) {
  _cameraShakeMgr->shake = seconds;
  _cameraShakeMgr->shakeAmount = amount;
}

// Both values are above zero but far too small to be seen.
void GameManager::StartCameraShake() { Shake(1e-6f, 1e-7f); }
void GameManager::CameraShake() { Shake(0.3f, 0.1f); }
void GameManager::Boss4AttackCameraShake() { Shake(0.1f, 0.2f); }

void GameManager::CameraBossShake() {
  _cameraShakeMgr->bossShake = 0.2f;
  _cameraShakeMgr->bossShakeAmount = 0.2f;
}

void GameManager::CameraShakeDead() { StartRoutine(CameraDeadZoomIn()); }

Routine GameManager::CameraDeadZoomIn() {
  co_await EndOfFrame{};
  _cameraShakeMgr->deadZoomInShake = true;
  Shake(1, 0.2f);
}

void GameManager::CameraPosSetOrigin() { _cameraShakeMgr->_gameOver = true; }

void GameManager::SetCameraBossShakeOriginPos() {
  _cameraShakeMgr->bossZoominOriginalPos = _camera->node().position;
}

// ---- Close-ups

void GameManager::MoveCamera(Routine move) {
  // The old move has to stop first, or two glides would write the camera's position and size in
  // the same frames.
  _cameraMove.Stop();
  _cameraMove = StartRoutine(std::move(move));
}

/// Runs on game time, so slow motion stretches it.
Routine GameManager::Glide(View from, View to, float seconds) {
  for (const Stopwatch watch;;) {
    const float t = watch.Fraction(seconds);
    // From the wide centre to the player, t = 0.5 gives (-1.55, -0.25).
    _camera->node().position = Lerp(from.centre, to.centre, t);
    _camera->orthographicSize = Lerp(from.size, to.size, t);
    if (t >= 1) co_return;
    co_await EndOfFrame{};
  }
}

Routine GameManager::CameraZoomIn() {
  return Glide({kWideCentre, Camera::kWideSize}, {kPlayerCentre, kCloseSize}, kPlayerZoomSeconds);
}

Routine GameManager::CameraZoomOut() {
  return Glide({kPlayerCentre, kCloseSize}, {kWideCentre, Camera::kWideSize}, kPlayerZoomSeconds);
}

Routine GameManager::CameraBossZoomIn(Vec2 pos, bool isAppear) {
  return CloseInOnBoss(pos, kCloseSize, isAppear);
}

Routine GameManager::CameraBossZoomOut(Vec2 pos, bool isAppear) {
  return PullBackFromBoss(pos, kCloseSize, isAppear);
}

Routine GameManager::CameraLastBossZoomIn(Vec2 pos, bool isAppear) {
  return CloseInOnBoss(pos, kLastBossSize, isAppear);
}

Routine GameManager::CameraLastBossZoomOut(Vec2 pos, bool isAppear) {
  return PullBackFromBoss(pos, kLastBossSize, isAppear);
}

Routine GameManager::CloseInOnBoss(Vec2 head, float size, bool isAppear) {
  if (isAppear) {
    ShowForestFog(false);
  } else {
    UIOff();
  }
  const View wide{kWideCentre, Camera::kWideSize}, close{BossCentre(head, isAppear), size};
  co_await Glide(wide, close, BossZoomSeconds(isAppear));
  // Slowed after the glide, not before: at a scale of 0.2 the 0.15 seconds of an entrance would
  // stretch to 0.75.
  SetTimeScale(kSlowMotion);

  if (isAppear) {
    _bossBg->SetActive(true);
    _bossCanvas->SetActive(true);
    ShowBossName();
  } else {
    co_await Seconds{kDeathHoldSeconds};
    // The head's position is read again after the hold. The way back starts from kCloseSize, the
    // size BossDeadZoomIn closed in to.
    co_await CameraBossZoomOut(GetBossHead(), false);
  }
}

Routine GameManager::PullBackFromBoss(Vec2 head, float size, bool isAppear) {
  // Full speed returns before the glide, so that slow motion does not stretch the way out.
  SetTimeScale(1);
  if (isAppear) _bossBg->SetActive(false);
  const View close{BossCentre(head, isAppear), size}, wide{kWideCentre, Camera::kWideSize};
  co_await Glide(close, wide, BossZoomSeconds(isAppear));

  if (isAppear) {
    ShowForestFog(true);
  } else {
    UIOn();
    // A death leads to JUMP and not to PLAY, so the gauge does not rise yet, though kills still
    // lower it.
    StoreState(E::GAMESTATE::JUMP);
  }
}

}  // namespace vorne
