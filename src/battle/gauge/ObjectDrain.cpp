#include "battle/gauge/ObjectDrain.h"

#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "engine/core/Random.h"
#include "foundation/services/UtilFuncs.h"

namespace vorne {
namespace {

constexpr float kJitter = 0.2f;
constexpr int kCurveSteps = 90;
constexpr std::size_t kStepsPerFrame = 3;
/// With fewer points left than this, the orb darts straight to the last.
constexpr std::size_t kDartPoints = 10;

}  // namespace

void ObjectDrain::Gogo() {
  const Vec2 jitter{CosmeticRandom().Float(-kJitter, kJitter), CosmeticRandom().Float(-kJitter, kJitter)};
  _controlPos1 = _control1Object->WorldPosition() + jitter;
  _controlPos2 = _control2Object->WorldPosition() + jitter;
  _startPos = node().WorldPosition();
  _endPos = _endObject->WorldPosition();
  const Vec2 bend = _startPos + Vec2{Random().Float(-1, 2.5f), Random().Float(-2, 2)};
  const std::vector<Vec2> path = UtilFuncs::calcBezier(_startPos, _endPos, bend, bend, kCurveSteps);
  _moveList.clear();
  for (std::size_t i = 0; i < path.size(); i += kStepsPerFrame) _moveList.push_back(path[i]);
  node().SetActive(true);
  ++_flights;
  StartRoutine(DrainMove(_killdrain, _decreaseGauge));
}

/// A point a frame, whatever the time scale. An orb taken over in flight has two of these on one path.
Routine ObjectDrain::DrainMove(bool killdrain, float decreaseGauge) {
  co_await EndOfFrame{};
  while (_moveList.size() >= kDartPoints) {
    if (Game()._gameState() != E::GAMESTATE::PAUSED) {
      node().SetWorldPosition(_moveList.front());
      _moveList.pop_front();
    }
    if (_moveList.size() >= kDartPoints) co_await EndOfFrame{};
  }
  const Routine dart = UtilFuncs::GameObjectMoveTo(&node(), _moveList.back(), Random().Float(0.1f, 0.25f));
  co_await dart;
  co_await DrainDestroy(killdrain, decreaseGauge);
}

Routine ObjectDrain::DrainDestroy(bool killdrain, float decreaseGauge) {
  DarkGauge& gauge = *Game()._darkGauge;
  if (killdrain) {
    gauge.DecreaseGauge(decreaseGauge);
  } else {
    gauge.PlayerAttack();
  }
  --_flights;
  co_await NextFrame{};
  // Hiding would cut short a flight that is still on its way.
  if (_flights == 0) node().SetActive(false);
}

}  // namespace vorne
