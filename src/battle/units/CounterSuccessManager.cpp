/*
 * Lights lamps up to the count: 2 lights the first two, while 3 darkens them all and plays every
 * burst instead.
 */
#include "battle/units/CounterSuccessManager.h"

#include "engine/particles/ParticleSystem.h"

namespace vorne {

void CounterSuccessManager::CountChanged(int count) {
  const bool burst = count >= kSuperGuardChain;
  _enable.resize(_counterSuccessCount.size());
  for (int i = 0; i < std::ssize(_counterSuccessCount); ++i) {
    _enable[i] = i < count && !burst;
    _counterSuccessCount[i]->node().SetActive(_enable[i]);
    if (burst) _counterActive[i]->Play();
  }
}

}  // namespace vorne
