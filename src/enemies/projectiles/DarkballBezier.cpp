/*
 * Flies a ball along a curve fixed at launch, then deals its damage and removes it. Gogo lays out
 * the points and starts DrainMove, which steps through them, glides over the last stretch and
 * starts DrainDestroy.
 */
#include "enemies/projectiles/DarkballBezier.h"

#include "battle/flow/GameManager.h"
#include "engine/core/Random.h"
#include "foundation/services/UtilFuncs.h"

namespace vorne {
namespace {

constexpr float kJitter = 0.2f;
constexpr float kCurveSteps = 90;
/// With fewer points than this left, it glides the rest of the way.
constexpr std::size_t kGlidePoints = 10;
constexpr float kShortestGlide = 0.1f;
constexpr float kLongestGlide = 0.25f;

}  // namespace

void DarkballBezier::Gogo(float /*time*/) {
  const float dx = Random().Float(-kJitter, kJitter);
  const Vec2 jitter{dx, Random().Float(-kJitter, kJitter)};
  _startPos = node().WorldPosition();
  _endPos = _endObject->WorldPosition();
  // Both control points get the same offset, so the curve varies between launches while their
  // spacing stays.
  _controlPos1 = _control1Object->WorldPosition() + jitter;
  _controlPos2 = _control2Object->WorldPosition() + jitter;
  const std::vector<Vec2> curve =
      UtilFuncs::calcBezier(_startPos, _endPos, _controlPos1, _controlPos2, kCurveSteps);
  _moveList.clear();
  // Keeping every second point doubles the pace: 90 points become 45, of which 36 are stepped
  // through, one a frame, and 9 are left for the glide.
  for (std::size_t i = 0; i < curve.size(); i += 2) _moveList.push_back(curve[i]);

  node().SetActive(true);
  StartRoutine(DrainMove());
}

Routine DarkballBezier::DrainMove() {
  while (_moveList.size() >= kGlidePoints) {
    co_await EndOfFrame{};
    // No point is used up while paused, so the ball waits where it is.
    if (Game()._gameState() == E::GAMESTATE::PAUSED) continue;
    node().SetWorldPosition(_moveList.front());
    _moveList.pop_front();
  }
  const float seconds = Random().Float(kShortestGlide, kLongestGlide);
  const Routine glide = UtilFuncs::GameObjectMoveTo(&node(), _moveList.back(), seconds);
  co_await glide;
  StartRoutine(DrainDestroy());
}

Routine DarkballBezier::DrainDestroy() {
  Game().TestEnemyAttack(_attack);
  Game().PlayerDarkballDamge();
  co_await NextFrame{};
  node().Destroy();
}

}  // namespace vorne
