/*
 * Emits a hit effect at a point, either as bursts at once or as streams that run on as routines.
 */
#include "battle/scenery/ParticlePlayEmit.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace vorne {
namespace {

void EmitAt(const ParticleEmssionInfo& entry, Vec2 pos, int times) {
  if (entry._root) entry._particle->node().position = pos;
  entry._particle->Emit(times);
}

}  // namespace

void ParticlePlayEmit::PlayEmit(Vec2 pos) {
  for (const ParticleEmssionInfo& entry : _particles) {
    if (entry.burst > 0) {
      EmitAt(entry, pos, entry.burst);
    } else if (entry._particle->emissionRate() > 0) {
      // A system with a rate of 0 is left out, as Stream divides by the rate.
      StartRoutine(Stream(entry, pos));
    }
  }
}

// Takes the entry by value, since the routine outlives the loop that started it.
Routine ParticlePlayEmit::Stream(ParticleEmssionInfo entry, Vec2 pos) {
  for (const Stopwatch watch; watch.Elapsed() < entry._particle->duration();) {
    co_await Seconds{1 / entry._particle->emissionRate()};
    EmitAt(entry, pos, 1);
  }
}

}  // namespace vorne
