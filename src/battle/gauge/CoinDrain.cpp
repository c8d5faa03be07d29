/*
 * Runs one pooled coin from its tumble to its payment.
 */
#include "battle/gauge/CoinDrain.h"

#include "battle/flow/GameManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "foundation/services/UtilFuncs.h"

namespace vorne {
namespace {

constexpr float kTumbleSeconds = 1.5f;

}  // namespace

void CoinDrain::Gogo() { StartRoutine(Drain()); }

Routine CoinDrain::Drain() {
  Body& body = *node().Get<Body>();
  body.simulated = true;
  co_await Seconds{kTumbleSeconds};
  // Physics is off during the flight, so that gravity does not pull against the move.
  body.simulated = false;
  const Routine flight =
      UtilFuncs::GameObjectMoveTo(&node(), _goal->WorldPosition(), Random().Float(0.1f, 0.25f));
  co_await flight;
  Collect();
}

// The active node marks a coin that has not paid. Hiding it before paying keeps a second call from
// paying twice.
void CoinDrain::Collect() {
  if (!node().IsActive()) return;
  node().SetActive(false);
  Game().IncreaseGameCoin(_amount);
}

}  // namespace vorne
