/*
 * Takes its particle systems off their own clock and advances them by the real time since the last
 * update.
 */
#include "battle/scenery/ParticleAnimation.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace vorne {

void ParticleAnimation::OnCreate() {
  particle = node().GetAllBelow<ParticleSystem>();
  for (ParticleSystem* system : particle) system->advancesItself = false;
}

// Restarts the clock, so that the time spent hidden is not simulated in one jump.
void ParticleAnimation::OnShow() { lastTime = Time::Real(); }

void ParticleAnimation::OnUpdate() {
  const double now = Time::Real();
  const auto elapsed = static_cast<float>(now - std::exchange(lastTime, now));
  for (ParticleSystem* system : particle) system->Simulate(elapsed);
}

}  // namespace vorne
